/*
 * Checks that the pixel buffer covers the stated size, then lets stb_image_write encode and save
 * it; both kinds of failure are logged and returned as false.
 */
#include "engine/render/PngWriter.h"

#include "engine/core/Log.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The sizes are widened before multiplying so the product is not computed in int. A buffer
    // larger than needed passes, and the excess is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("Cannot write " + path + ": the image is empty or smaller than its size says");
        return false;
    }
    // The last argument is the row stride in bytes, so rows must be packed without padding. stb
    // returns 0 on failure.
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::Error("Cannot write the image file " + path);
        return false;
    }
    return true;
}

}  // namespace engine
