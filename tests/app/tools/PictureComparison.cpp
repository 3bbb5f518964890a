/*
 * Decides pixel by pixel whether two RGBA pictures differ, and reads and writes such pictures as
 * PNG files. Compare first settles that both have the same size, then tests each place in both
 * directions with Explained, counts the places that fail and paints each one into the map with
 * Mark. Alpha is carried along but takes no part in the comparison. The body of stb_image is
 * compiled here, so no other source linked into the same program may define it too.
 */
#include "PictureComparison.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/render/PngWriter.h"

namespace test {
namespace {

using brimvale::ScreenPicture;

// Red, green and blue only; a pixel still takes four bytes, which is why the offsets below
// multiply by 4.
constexpr int CHANNELS = 3;
// How much of the actual picture shows through under the marks of the difference map.
constexpr int FADED_SHARE_PERCENT = 30;
constexpr std::uint8_t FADE_TOWARDS = 255;

// Rows follow each other without padding: in a picture 40 wide, (2, 1) starts at byte (1 * 40 + 2)
// * 4 = 168. Nothing is checked, so callers keep x and y inside the picture.
const std::uint8_t* Pixel(const ScreenPicture& picture, int x, int y) {
    return &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                          static_cast<std::size_t>(x)) *
                         4];
}

// Whether `pixel` lies, channel by channel, within the colours of `other` around (x, y).
bool Explained(const std::uint8_t* pixel, const ScreenPicture& other, int x, int y) {
    // The range starts inside out, so the first neighbour sets both ends.
    int low[CHANNELS] = {255, 255, 255};
    int high[CHANNELS] = {0, 0, 0};
    // Clipped at the borders: a corner pixel has four neighbours to go by, itself included,
    // instead of nine.
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, other.height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, other.width - 1); ++nx) {
            const std::uint8_t* near = Pixel(other, nx, ny);
            for (int c = 0; c < CHANNELS; ++c) {
                low[c] = std::min<int>(low[c], near[c]);
                high[c] = std::max<int>(high[c], near[c]);
            }
        }
    }
    for (int c = 0; c < CHANNELS; ++c) {
        // With neighbours from 20 to 200 and a tolerance of 16, values from 4 to 216 pass. The
        // sums are made in int, so they cannot wrap at 255.
        if (pixel[c] + PictureComparison::CHANNEL_TOLERANCE < low[c]) return false;
        if (pixel[c] > high[c] + PictureComparison::CHANNEL_TOLERANCE) return false;
    }
    return true;
}

void Mark(ScreenPicture& map, int x, int y, bool changed, const std::uint8_t* actual) {
    std::uint8_t* out = &map.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(map.width) +
                                   static_cast<std::size_t>(x)) *
                                  4];
    for (int c = 0; c < CHANNELS; ++c) {
        // A channel of 100 becomes (100 * 30 + 255 * 70) / 100 = 208, pale enough for the red
        // marks to stand out.
        const int faded = (actual[c] * FADED_SHARE_PERCENT + FADE_TOWARDS * (100 - FADED_SHARE_PERCENT)) / 100;
        out[c] = static_cast<std::uint8_t>(changed ? (c == 0 ? 255 : 0) : faded);
    }
    out[3] = 255;
}

}  // namespace

PictureDifference PictureComparison::Compare(const ScreenPicture& actual, const ScreenPicture& reference) {
    PictureDifference difference;
    // The byte counts are compared too, because the loops below index both buffers by the same
    // width and height.
    difference.sameSize = actual.width == reference.width && actual.height == reference.height &&
                          actual.rgba.size() == reference.rgba.size();
    // The map stays empty and the counts zero; Matches is false through sameSize alone.
    if (!difference.sameSize) return difference;
    // Rounded down: 270 x 480 pixels give 12.96, so 12 may change, and a picture under 10000
    // pixels may not change at all.
    difference.allowedPixels =
        static_cast<int>(std::floor(MAX_CHANGED_SHARE * static_cast<double>(actual.width) * actual.height));
    difference.map = {actual.width, actual.height, std::vector<std::uint8_t>(actual.rgba.size())};
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const std::uint8_t* a = Pixel(actual, x, y);
            // A place counts once, even when it fails in both directions.
            const bool changed = !Explained(a, reference, x, y) || !Explained(Pixel(reference, x, y), actual, x, y);
            if (changed) ++difference.changedPixels;
            Mark(difference.map, x, y, changed, a);
        }
    }
    return difference;
}

std::optional<ScreenPicture> LoadPicture(const std::string& path) {
    ScreenPicture picture;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count,
    // which is not needed.
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data) return std::nullopt;
    // Copied out before stb's buffer is freed on the next line.
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return picture;
}

bool SavePicture(const std::string& path, const ScreenPicture& picture) {
    return engine::WritePng(path, picture.width, picture.height, picture.rgba);
}

}  // namespace test
