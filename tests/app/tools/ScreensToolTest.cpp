// Every shot of the screens tool rendered at a quarter of its size and compared with the
// reference picture checked in under screens/ beside this file, so that a widget that moves,
// goes or changes colour fails with the shot's name. Each run leaves its pictures in the build
// tree (SCREEN_PICTURES_OUTPUT_DIR), with a difference picture for each shot that failed;
// scripts/update-screen-pictures.sh makes the references anew from them on purpose.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PictureComparison.h"
#include "app/Main.h"
#include "app/tools/ScreensTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DragableObject.h"
#include "game/levels/Constant.h"
#include "support/TempDirectory.h"

namespace {

using brimvale::ScreenPicture;
using brimvale::ScreenShot;
using brimvale::ScreensTool;
using test::PictureComparison;
using test::PictureDifference;

// Canvas units (pixels of the full-size layout) per pixel of the pictures.
constexpr int UNITS_PER_PIXEL = 4;
constexpr int WIDTH = ScreensTool::WIDTH / UNITS_PER_PIXEL;
constexpr int HEIGHT = ScreensTool::HEIGHT / UNITS_PER_PIXEL;
constexpr std::uint32_t PLAY_OBJECT_LAYERS =
    (1u << Constant::DRAGABLE_LAYER_INDEX) | (1u << DragableObject::OUT_OF_PLAY_LAYER);

const std::filesystem::path REFERENCE_DIR = SCREEN_PICTURES_REFERENCE_DIR;
const std::filesystem::path OUTPUT_DIR = SCREEN_PICTURES_OUTPUT_DIR;

// A shot as the pictures show it. The heap of a level comes out of a physics simulation whose
// last bits differ between optimised and Debug builds, and the bot's play (the stars, the
// combo) follows the heap; so in a level the bot does not play and the play objects are not
// drawn. The screens and popups over them are as the tool takes them.
ScreenShot Steady(ScreenShot shot) {
    if (shot.level < 0) return shot;
    shot.play = 0.0;
    shot.show = [show = shot.show] {
        if (engine::Camera* camera = engine::Camera::Main()) camera->cullingMask &= ~PLAY_OBJECT_LAYERS;
        if (show) show();
    };
    return shot;
}

std::vector<std::string> ShotNames() {
    std::vector<std::string> names;
    for (const ScreenShot& shot : ScreensTool::Shots()) names.push_back(shot.file);
    return names;
}

std::string PathOf(const std::filesystem::path& dir, const std::string& file) { return (dir / file).string(); }

// The steady form of the shot, with `change` made once the shot's screen is open.
std::optional<ScreenPicture> Render(const std::string& name, const std::function<void()>& change = {}) {
    const ScreenShot* shot = ScreensTool::Find(name);
    if (!shot) {
        ADD_FAILURE() << "no shot named " << name;
        return std::nullopt;
    }
    ScreenShot steady = Steady(*shot);
    if (change) {
        steady.show = [show = steady.show, change] {
            if (show) show();
            change();
        };
    }
    std::string error;
    std::optional<ScreenPicture> picture = ScreensTool::Take(steady, WIDTH, HEIGHT, error);
    if (!picture) GTEST_LOG_(WARNING) << "no offscreen GL here: " << error;
    return picture;
}

std::optional<ScreenPicture> Reference(const std::string& name) {
    return test::LoadPicture(PathOf(REFERENCE_DIR, name + ".png"));
}

class ScreenPictureRenderTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenPictureRenderTest, MatchesReference) {
    const std::string& name = GetParam();
    const std::optional<ScreenPicture> picture = Render(name);
    if (!picture) GTEST_SKIP() << "no offscreen GL here";
    std::filesystem::create_directories(OUTPUT_DIR);
    const std::string actualPath = PathOf(OUTPUT_DIR, name + ".png");
    ASSERT_TRUE(test::SavePicture(actualPath, *picture)) << actualPath;
    const std::optional<ScreenPicture> reference = Reference(name);
    ASSERT_TRUE(reference) << name << ": no reference picture " << PathOf(REFERENCE_DIR, name + ".png")
                           << "; this run's picture is " << actualPath
                           << " (scripts/update-screen-pictures.sh takes it)";
    const PictureDifference difference = PictureComparison::Compare(*picture, *reference);
    ASSERT_TRUE(difference.sameSize) << name << ": the reference is " << reference->width << "x"
                                     << reference->height << ", the picture " << picture->width << "x"
                                     << picture->height;
    if (difference.Matches()) return;
    const std::string differencePath = PathOf(OUTPUT_DIR, name + ".difference.png");
    test::SavePicture(differencePath, difference.map);
    ADD_FAILURE() << name << ": " << difference.changedPixels << " pixels changed, at most "
                  << difference.allowedPixels << " may\n  picture:    " << actualPath
                  << "\n  difference: " << differencePath << "\n  reference:  "
                  << PathOf(REFERENCE_DIR, name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Shots, ScreenPictureRenderTest, ::testing::ValuesIn(ShotNames()),
                         [](const ::testing::TestParamInfo<std::string>& shot) { return shot.param; });

// A reference for every shot and none left over from a shot that is gone.
TEST(ScreenPicturesTest, OneReferencePerShot) {
    std::set<std::string> references;
    for (const auto& entry : std::filesystem::directory_iterator(REFERENCE_DIR)) {
        if (entry.path().extension() == ".png") references.insert(entry.path().stem().string());
    }
    const std::vector<std::string> names = ShotNames();
    EXPECT_EQ(references, std::set<std::string>(names.begin(), names.end()));
}

// ---- The tool -------------------------------------------------------------------------------

struct ToolRun {
    int code = 0;
    std::string err;
};

ToolRun RunScreensTool(const std::filesystem::path& out, std::vector<std::string> shots) {
    std::vector<std::string> args = {"tool", "screens", "--out", out.string(), "--window", "135x240"};
    args.insert(args.end(), shots.begin(), shots.end());
    std::ostringstream output;
    std::ostringstream err;
    ToolRun run;
    run.code = brimvale::RunBrimvale(args, output, err);
    run.err = err.str();
    return run;
}

// A shot in a level after the home shot: it used to start from the engine the home shot had
// left (its random generator above all), so its heap fell differently than when alone.
TEST(ScreensToolRenderTest, ShotLooksTheSameAloneAsAfterAnother) {
    test::TempDirectory dir;
    const ToolRun alone = RunScreensTool(dir.Path() / "alone", {"Pause"});
    if (alone.err.find("cannot render offscreen") != std::string::npos) GTEST_SKIP() << alone.err;
    ASSERT_EQ(alone.code, 0) << alone.err;
    const ToolRun after = RunScreensTool(dir.Path() / "after", {"Home", "Pause"});
    ASSERT_EQ(after.code, 0) << after.err;
    const std::optional<ScreenPicture> first = test::LoadPicture(dir.File("alone/Pause.png"));
    const std::optional<ScreenPicture> second = test::LoadPicture(dir.File("after/Pause.png"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width, 135);
    EXPECT_EQ(first->height, 240);
    EXPECT_TRUE(first->rgba == second->rgba);
    EXPECT_TRUE(std::filesystem::exists(dir.File("after/Home.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("after/Game.png")));
}

TEST(ScreensToolTest, RefusesAShotItDoesNotHave) {
    test::TempDirectory dir;
    const ToolRun run = RunScreensTool(dir.Path(), {"Home", "Lobby"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("no shot named Lobby"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("Home.png")));
}

// ---- What the comparison catches ------------------------------------------------------------

// The changes run inside the shot; a name that is not there fails the test.
engine::GameObject* Existing(const std::string& name) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Find(name);
    if (!object) ADD_FAILURE() << "no object named " << name;
    return object.Get();
}

std::function<void()> Move(std::string name, float units) {
    return [name, units] {
        if (engine::GameObject* object = Existing(name)) {
            engine::RectTransform& rect = engine::RectTransform::Of(*object);
            rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{units, 0.0f});
        }
    };
}

// The first text at or under the object.
engine::Text* LabelOf(const std::string& name) {
    engine::GameObject* object = Existing(name);
    return object ? object->GetComponentInChildren<engine::Text>() : nullptr;
}

std::function<void()> HideText(std::string name) {
    return [name] {
        if (engine::Text* label = LabelOf(name)) label->SetEnabled(false);
    };
}

std::function<void()> Retext(std::string name, std::string text) {
    return [name, text] {
        if (engine::Text* label = LabelOf(name)) label->SetText(text);
    };
}

// Red and blue swap places in every graphic of the object.
std::function<void()> Recolour(std::string name) {
    return [name] {
        engine::GameObject* object = Existing(name);
        if (!object) return;
        for (engine::Graphic* graphic : object->GetComponentsInChildren<engine::Graphic>()) {
            engine::Color colour = graphic->GetColor();
            std::swap(colour.r, colour.b);
            graphic->SetColor(colour);
        }
    };
}

struct Change {
    const char* name;
    const char* shot;
    std::function<void()> make;
    bool caught;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class ScreenPictureChangeRenderTest : public ::testing::TestWithParam<Change> {};

TEST_P(ScreenPictureChangeRenderTest, CaughtUnlessWithinAPixel) {
    const Change& change = GetParam();
    const std::optional<ScreenPicture> picture = Render(change.shot, change.make);
    if (!picture) GTEST_SKIP() << "no offscreen GL here";
    const std::optional<ScreenPicture> reference = Reference(change.shot);
    ASSERT_TRUE(reference);
    const PictureDifference difference = PictureComparison::Compare(*picture, *reference);
    RecordProperty("changed_pixels", difference.changedPixels);
    if (difference.Matches() == !change.caught) return;
    const std::filesystem::path dir = OUTPUT_DIR / "changes";
    std::filesystem::create_directories(dir);
    const std::string picturePath = PathOf(dir, std::string(change.name) + ".png");
    const std::string differencePath = PathOf(dir, std::string(change.name) + ".difference.png");
    test::SavePicture(picturePath, *picture);
    test::SavePicture(differencePath, difference.map);
    ADD_FAILURE() << change.name << (change.caught ? " went unnoticed: " : " was taken for a change: ")
                  << difference.changedPixels << " pixels changed, at most " << difference.allowedPixels
                  << " may\n  picture:    " << picturePath << "\n  difference: " << differencePath;
}

// Moves are in canvas units: UNITS_PER_PIXEL of them make one pixel of the pictures.
INSTANTIATE_TEST_SUITE_P(
    Changes, ScreenPictureChangeRenderTest,
    ::testing::Values(Change{"SettingsQuarterPixelRight", "Home", Move("ButtonSetting", 1.0f), false},
                      Change{"SettingsOnePixelRight", "Home", Move("ButtonSetting", 4.0f), false},
                      Change{"SettingsTwoPixelsRight", "Home", Move("ButtonSetting", 8.0f), true},
                      Change{"SettingsThreePixelsRight", "Home", Move("ButtonSetting", 12.0f), true},
                      Change{"TaglineHidden", "Home", HideText("Tagline"), true},
                      Change{"LevelRibbonRecoloured", "Home", Recolour("Level"), true},
                      Change{"RestartThreePixelsRight", "Pause", Move("ButtonRestart", 12.0f), true},
                      Change{"RestartCaptionHidden", "Pause", HideText("ButtonRestart"), true},
                      Change{"CoinCountOneDigitOff", "Home", Retext("Coins", "1280"), true}),
    [](const ::testing::TestParamInfo<Change>& change) { return std::string(change.param.name); });

}  // namespace
