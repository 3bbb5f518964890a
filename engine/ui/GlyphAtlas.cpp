/*
 * Packs byte images into one sheet in shelves: left to right, then a new shelf below the tallest
 * image of the last. Callers Allocate a place, then Write to it, which also grows the rectangle of
 * changed texels.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Empty texels between images keep linear filtering from bleeding.
constexpr int GAP = 1;
}  // namespace

// Members initialise in declaration order, so both sizes must be declared before pixels_.
GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

// From an empty sheet, 30 x 40 lands at (1, 1) and 20 x 50 at (32, 1); the next shelf starts at
// 51.
bool GlyphAtlas::Allocate(int w, int h, int& x, int& y) {
    if (w + GAP > width_ || h + GAP > height_) return false;
    if (shelfX_ + w + GAP > width_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + GAP > height_) return false;
    x = shelfX_ + GAP;
    y = shelfY_ + GAP;
    shelfX_ += w + GAP;
    shelfHeight_ = std::max(shelfHeight_, h + GAP);
    return true;
}

void GlyphAtlas::Write(int x, int y, int w, int h, const std::uint8_t* image) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_ || !image) return;
    for (int row = 0; row < h; ++row) {
        std::size_t target = static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
        std::memcpy(&pixels_[target], image + static_cast<std::ptrdiff_t>(row) * w, static_cast<std::size_t>(w));
    }
    // With nothing pending the rectangle is replaced, as a union would stretch it to the old
    // coordinates.
    if (!Dirty()) {
        dirty_ = {x, y, w, h};
        return;
    }
    int left = std::min(dirty_.x, x);
    int top = std::min(dirty_.y, y);
    int right = std::max(dirty_.x + dirty_.width, x + w);
    int bottom = std::max(dirty_.y + dirty_.height, y + h);
    dirty_ = {left, top, right - left, bottom - top};
}

// Returns tightly packed rows, the layout Write takes, or nothing when the area leaves the sheet.
std::vector<std::uint8_t> GlyphAtlas::Read(int x, int y, int w, int h) const {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) return {};
    std::vector<std::uint8_t> image;
    image.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = 0; row < h; ++row) {
        auto begin = pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x;
        image.insert(image.end(), begin, begin + w);
    }
    return image;
}

}  // namespace engine
