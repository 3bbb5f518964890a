/*
 * Owns the display side of a run and draws a frame when the engine calls its render hook. Create
 * makes the device first and the renderers after it, Attach ties drawing to an engine, and the
 * destructor takes these parts down in the opposite order.
 */
#include "app/Presentation.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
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
    // Returning here drops the partly built object; its destructor copes, since resetting an empty
    // unique_ptr does nothing.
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
    // The hook captures this, so the object has to outlive the last frame the engine runs.
    engine.SetRenderHook([this] { RenderFrame(); });
}

void Presentation::RenderFrame() {
    // The UI is drawn second so that it lies over the 3D scene.
    sceneRenderer_->Render();
    uiRenderer_->Render();
    if (!device_->IsOffscreen()) device_->Present();
    // From the second frame on there is nothing left to log; another Attach starts the measurement
    // again.
    if (firstFrameShown_) return;
    firstFrameShown_ = true;
    auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launch_).count();
    engine::Log::Info("First frame shown " + std::to_string(static_cast<int>(elapsed)) + " ms after launch");
}

void Presentation::OnResized() { device_->OnResized(); }

bool Presentation::CapturePng(const std::string& path) { return device_->CapturePng(path); }

}  // namespace brimvale
