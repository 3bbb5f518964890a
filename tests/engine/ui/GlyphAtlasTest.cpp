// The atlas's changed rectangle: what the renderer uploads when new glyphs arrive.
#include "engine/ui/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::GlyphAtlas;

TEST(GlyphAtlasTest, TheDirtyRectangleHoldsEveryWriteSinceTheLastUpload) {
    GlyphAtlas atlas(64, 64);
    EXPECT_FALSE(atlas.Dirty());
    const std::vector<std::uint8_t> image(6 * 4, 200);
    int x1 = 0;
    int y1 = 0;
    ASSERT_TRUE(atlas.Allocate(6, 4, x1, y1));
    atlas.Write(x1, y1, 6, 4, image.data());
    EXPECT_TRUE(atlas.Dirty());
    GlyphAtlas::Rect first = atlas.DirtyRect();
    EXPECT_EQ(first.x, x1);
    EXPECT_EQ(first.y, y1);
    EXPECT_EQ(first.width, 6);
    EXPECT_EQ(first.height, 4);

    atlas.MarkClean();
    EXPECT_FALSE(atlas.Dirty());
    int x2 = 0;
    int y2 = 0;
    ASSERT_TRUE(atlas.Allocate(6, 4, x2, y2));
    atlas.Write(x2, y2, 6, 4, image.data());
    // Only the second glyph: the first is uploaded already.
    EXPECT_EQ(atlas.DirtyRect().x, x2);
    EXPECT_EQ(atlas.DirtyRect().width, 6);

    // One far below widens it to cover both, and its image reads back.
    atlas.Write(40, 50, 6, 4, image.data());
    GlyphAtlas::Rect both = atlas.DirtyRect();
    EXPECT_EQ(both.x, x2);
    EXPECT_EQ(both.y, y2);
    EXPECT_EQ(both.x + both.width, 46);
    EXPECT_EQ(both.y + both.height, 54);
    EXPECT_EQ(atlas.Read(40, 50, 6, 4), image);
    EXPECT_TRUE(atlas.Read(60, 60, 6, 6).empty()) << "a region past the edge reads as nothing";
}

}  // namespace
