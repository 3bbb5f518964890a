// Who may include whom: the engine knows no game, the level (gameplay and its data) knows no
// screen, since what the level has to show goes out through its events, and the screens know
// nothing of the scene builders that make them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every `#include "<forbidden>..."` in the sources under `folder`, as "file: line".
std::vector<std::string> IncludesOf(const std::string& folder, const std::vector<std::string>& forbidden) {
    std::vector<std::string> found;
    const fs::path root = fs::path(BRIMVALE_SOURCE_DIR) / folder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("#include \"", 0) != 0) continue;
            for (const std::string& prefix : forbidden) {
                if (line.compare(10, prefix.size(), prefix) == 0) {
                    found.push_back(fs::relative(entry.path(), BRIMVALE_SOURCE_DIR).string() + ": " + line);
                }
            }
        }
    }
    return found;
}

TEST(LayeringTest, LowerLayersNeverIncludeUpperOnes) {
    struct Case {
        const char* folder;
        std::vector<std::string> forbidden;
    };
    const Case cases[] = {
        {"engine", {"sdk/", "game/", "app/"}},
        {"sdk", {"game/", "app/"}},
        {"game", {"app/"}},
        {"game/screens", {"game/scenes/"}},
        {"game/meta", {"game/scenes/"}},
        {"game/gameplay", {"game/screens/", "game/scenes/", "game/meta/"}},
        {"game/data", {"game/screens/", "game/scenes/", "game/gameplay/", "game/meta/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::vector<std::string> found = IncludesOf(c.folder, c.forbidden);
        EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
    }
}

}  // namespace
