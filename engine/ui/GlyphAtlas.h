// One channel of glyph images (signed distances) packed in shelves, with the rectangle changed
// since the renderer last uploaded it. Rows run top-down in memory, and the renderer keeps that
// order in the texture, so texture coordinates are row / height.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    GlyphAtlas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // Finds room for a w x h image; false when the atlas is full.
    bool Allocate(int w, int h, int& x, int& y);
    // Copies a w x h image (rows top-down) to (x, y).
    void Write(int x, int y, int w, int h, const std::uint8_t* image);
    // The w x h image at (x, y), rows top-down; empty when it is not all inside the atlas.
    std::vector<std::uint8_t> Read(int x, int y, int w, int h) const;

    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    bool Dirty() const { return dirty_.width > 0 && dirty_.height > 0; }
    // The smallest rectangle holding every write since MarkClean.
    Rect DirtyRect() const { return dirty_; }
    void MarkClean() { dirty_ = {}; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    Rect dirty_;
};

}  // namespace engine
