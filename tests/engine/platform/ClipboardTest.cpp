// Without a window the clipboard keeps the copied text itself.
#include "engine/platform/Clipboard.h"

#include <gtest/gtest.h>

namespace {

TEST(ClipboardTest, HeadlessKeepsTheLastCopiedText) {
    engine::Clipboard::SetText("User ID: first");
    engine::Clipboard::SetText("User ID: \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(engine::Clipboard::GetText(), "User ID: \xC3\xA9t\xC3\xA9");
    engine::Clipboard::SetText("");
    EXPECT_EQ(engine::Clipboard::GetText(), "");
}

}  // namespace
