// Everything a run shows and plays: the graphics device (window or offscreen), the 3D and UI
// renderers drawn each frame in that order, and the sound card. Headless runs have none.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/RunStats.h"

namespace engine {
class AudioDevice;
class Engine;
class GraphicsDevice;
class SceneRenderer;
class UiRenderer;
}  // namespace engine

namespace brimvale {

class Presentation {
public:
    // Null with `error` set when no window or offscreen context could be made.
    static std::unique_ptr<Presentation> Create(const CommandLine& commandLine, bool withAudio, std::string& error);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // Draws the engine's scenes at the end of each of its frames and shows them; the first
    // frame's delay after `launch` is logged.
    void Attach(engine::Engine& engine,
                std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now());
    void OnResized();
    // Draws the current frame now, for runs that show only some frames.
    void Draw() { RenderFrame(); }
    engine::GraphicsDevice& Device() { return *device_; }
    engine::SceneRenderer& Scene() { return *sceneRenderer_; }
    engine::UiRenderer& Ui() { return *uiRenderer_; }
    // Writes the last drawn frame.
    bool CapturePng(const std::string& path);
    // Starts gathering the figures of every frame drawn from now on (kept per frame, so only
    // runs that print them gather them).
    void GatherStats();
    const RunStats& Stats() const { return stats_; }
    // Wall time of the last frame's UiRenderer::Render: building its mesh and drawing it.
    double LastUiSeconds() const { return lastUiSeconds_; }
    // This thread's CPU time of the last frame without its Present (see frameCpuStart_).
    double LastFrameCpuSeconds() const { return lastFrameCpuSeconds_; }

private:
    Presentation() = default;
    void RenderFrame();

    std::unique_ptr<engine::GraphicsDevice> device_;
    std::unique_ptr<engine::SceneRenderer> sceneRenderer_;
    std::unique_ptr<engine::UiRenderer> uiRenderer_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::chrono::steady_clock::time_point launch_;
    bool firstFrameShown_ = false;
    bool gatherStats_ = false;
    RunStats stats_;
    // This thread's CPU clock when the last frame was shown: a frame's own work runs from
    // there to its Present, which (the flush or swap and the wait for the GPU) is left out.
    double frameCpuStart_ = 0.0;
    double lastUiSeconds_ = 0.0;
    double lastFrameCpuSeconds_ = 0.0;
};

}  // namespace brimvale
