// What the GPU holds while the game runs offscreen: memory only for what is drawn. The home
// screen covers the play area with opaque UI, so it holds no shadow map and no preview target;
// a level holds the shadow map; the new pack popup's preview target goes when the popup closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Presentation.h"
#include "app/RunContent.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/GpuMemory.h"
#include "engine/render/ShadowMap.h"
#include "game/core/ScreenNames.h"
#include "game/levels/NewPackController.h"
#include "game/scenes/GameScene.h"
#include "game/screens/StateManager.h"
#include "game/screens/StateNewPack.h"
#include "support/TempDirectory.h"

namespace {

namespace GpuMemory = engine::GpuMemory;
using engine::GpuUse;

// A map of 1024 x 1024 texels of four bytes: what a phone can spare for it.
constexpr std::int64_t SHADOW_MAP_BYTES = std::int64_t{1024} * 1024 * engine::ShadowMap::TEXEL_BYTES;

// The game drawn offscreen every frame, on the home screen or in a level.
class GameRun {
public:
    explicit GameRun(std::optional<int> level) {
        engine::EngineConfig config;
        config.dataDirectory = dir_.Path().string() + "/";
        config.randomSeed = 1;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        brimvale::CommandLine offscreen;
        offscreen.offscreen = true;
        offscreen.windowWidth = 270;
        offscreen.windowHeight = 480;
        brimvale::InstallRunContent(*engine_, offscreen);
        presentation_ = brimvale::Presentation::Create(offscreen, false, error_);
        if (!presentation_) return;
        presentation_->Attach(*engine_);
        GameScene::Register(engine_->Scenes(), level);
        engine_->Scenes().LoadScene(GameScene::NAME);
    }
    ~GameRun() {
        engine_->Scenes().UnloadAll();
        presentation_.reset();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Drawn() const { return presentation_ != nullptr; }
    const std::string& Error() const { return error_; }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += brimvale::RUN_FRAME_DELTA) engine_->Frame(brimvale::RUN_FRAME_DELTA);
    }

private:
    test::TempDirectory dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<brimvale::Presentation> presentation_;
    std::string error_;
};

TEST(GpuMemoryRenderTest, HomeScreenHoldsNoShadowMapAndNoPreviewTarget) {
    GameRun home(std::nullopt);
    if (!home.Drawn()) GTEST_SKIP() << "no offscreen GL here: " << home.Error();
    home.Run(2.0);
    EXPECT_EQ(GpuMemory::Of(GpuUse::ShadowMap), engine::ShadowMap::PLACEHOLDER_BYTES);
    EXPECT_EQ(GpuMemory::Of(GpuUse::RenderTexture), 0);
}

TEST(GpuMemoryRenderTest, LevelHoldsTheShadowMap) {
    GameRun level(0);
    if (!level.Drawn()) GTEST_SKIP() << "no offscreen GL here: " << level.Error();
    level.Run(2.0);
    EXPECT_EQ(GpuMemory::Of(GpuUse::ShadowMap), SHADOW_MAP_BYTES);
    EXPECT_GT(GpuMemory::Of(GpuUse::MeshBuffers), 0);
    EXPECT_GT(GpuMemory::Of(GpuUse::InstanceBuffer), 0);
}

TEST(GpuMemoryRenderTest, NewPackPreviewTargetIsReleasedWhenThePopupCloses) {
    GameRun level(0);
    if (!level.Drawn()) GTEST_SKIP() << "no offscreen GL here: " << level.Error();
    level.Run(1.0);
    NewPackController::IncreaseTotalPackUnlocked();
    StateManager* screens = StateManager::I();
    ASSERT_NE(screens, nullptr);
    screens->LoadPopup(ScreenNames::NEW_PACK);
    level.Run(1.0);
    EXPECT_GT(GpuMemory::Of(GpuUse::RenderTexture), 0);
    auto* popup = dynamic_cast<StateNewPack*>(screens->FindPopupByName(ScreenNames::NEW_PACK));
    ASSERT_NE(popup, nullptr);
    popup->OnOKClicked();
    level.Run(1.0);
    EXPECT_EQ(GpuMemory::Of(GpuUse::RenderTexture), 0);
}

}  // namespace
