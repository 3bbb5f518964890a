/*
 * Draws the engine's frames and measures them. Create builds the device and then the renderers,
 * Attach hooks RenderFrame into the engine, and each frame renders the scene, then the UI, and
 * presents the result. GatherStats must be called before the frames that are to be counted.
 */
#include "app/Presentation.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ThreadCpuClock.h"
#include "engine/render/GpuMemory.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiRenderer.h"

namespace brimvale {

std::unique_ptr<Presentation> Presentation::Create(const CommandLine& cl, bool withAudio, std::string& error) {
    std::unique_ptr<Presentation> presentation(new Presentation());
    engine::GraphicsConfig config;
    config.mode = cl.offscreen ? engine::GraphicsMode::Offscreen : engine::GraphicsMode::Window;
    config.width = cl.windowWidth;
    config.height = cl.windowHeight;
    config.fullscreen = cl.fullscreen;
    presentation->device_ = engine::GraphicsDevice::Create(config, error);
    // Returning early destroys the half-built object, whose destructor copes with members not yet
    // set, as resetting an empty pointer does nothing.
    if (!presentation->device_) return nullptr;
    presentation->sceneRenderer_ = engine::SceneRenderer::Create(*presentation->device_, error);
    if (!presentation->sceneRenderer_) return nullptr;
    presentation->uiRenderer_ = engine::UiRenderer::Create(error);
    if (!presentation->uiRenderer_) return nullptr;
    if (withAudio) presentation->audio_ = std::make_unique<engine::AudioDevice>();
    return presentation;
}

Presentation::~Presentation() {
    // Renderers free their GL objects while the device's context still exists.
    uiRenderer_.reset();
    sceneRenderer_.reset();
    device_.reset();
}

void Presentation::Attach(engine::Engine& engine, std::chrono::steady_clock::time_point launch) {
    launch_ = launch;
    firstFrameShown_ = false;
    frameCpuStart_ = engine::ThreadCpuSeconds();
    // The hook captures `this`, so the presentation must outlive every frame the engine renders.
    engine.SetRenderHook([this] { RenderFrame(); });
}

void Presentation::GatherStats() {
    gatherStats_ = true;
    stats_ = {};
}

void Presentation::RenderFrame() {
    sceneRenderer_->Render();
    auto uiStart = std::chrono::steady_clock::now();
    uiRenderer_->Render();
    lastUiSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - uiStart).count();
    // CPU time runs from the end of the previous Present to this point, so it covers the game's
    // work between frames as well as the drawing. The first frame counts from Attach.
    lastFrameCpuSeconds_ = engine::ThreadCpuSeconds() - frameCpuStart_;
    if (gatherStats_) {
        // The scene renderer reset the counts when it began; the UI has added its draws since.
        const engine::RenderStats& counts = engine::CurrentRenderStats();
        stats_.Add({counts.drawCalls, counts.triangles, engine::GpuMemory::Total(), lastFrameCpuSeconds_});
    }
    device_->Present();
    // Restarted after Present, which keeps the buffer swap out of the next frame's figure.
    frameCpuStart_ = engine::ThreadCpuSeconds();
    // Later frames stop here, so the launch time is logged once per Attach.
    if (firstFrameShown_) return;
    firstFrameShown_ = true;
    auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launch_).count();
    engine::Log::Info("First frame shown " + std::to_string(static_cast<int>(elapsed)) + " ms after launch");
}

void Presentation::OnResized() { device_->OnResized(); }

bool Presentation::CapturePng(const std::string& path) { return device_->CapturePng(path); }

}  // namespace brimvale
