/*
 * Builds the sample scene in the current engine, runs it offscreen for a fixed number of frames
 * and saves the picture, reporting its size and draw calls. The presentation is attached before
 * the first frame, and the scene is taken down while the presentation still exists.
 */
#include "app/tools/UiSampleTool.h"

#include <ostream>

#include "app/Presentation.h"
#include "app/SampleScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderStats.h"

namespace brimvale {
namespace {
constexpr int SAMPLE_WIDTH = 1080;
constexpr int SAMPLE_HEIGHT = 1920;
// Enough frames for the layout to settle and the sparkles to spread.
constexpr int WARM_UP_FRAMES = 20;
}  // namespace

int RunUiSampleTool(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    if (commandLine.out.empty() || !commandLine.toolArgs.empty()) {
        err << "usage: brimvale tool uisample --out FILE.png\n";
        return 2;
    }
    CommandLine offscreen = commandLine;
    offscreen.offscreen = true;
    offscreen.windowWidth = SAMPLE_WIDTH;
    offscreen.windowHeight = SAMPLE_HEIGHT;
    std::string error;
    auto presentation = Presentation::Create(offscreen, false, error);
    if (!presentation) {
        err << "cannot render offscreen: " << error << "\n";
        return 1;
    }
    engine::Engine& engine = engine::Engine::Current();
    presentation->Attach(engine);
    BuildSampleScene(engine.Scenes().ActiveScene());
    for (int i = 0; i < WARM_UP_FRAMES; ++i) engine.Frame(1.0f / 60.0f);
    // Read ahead of the capture and the clean-up, so that the number belongs to the last warm-up
    // frame.
    int drawCalls = engine::CurrentRenderStats().drawCalls;
    bool written = presentation->CapturePng(commandLine.out);
    // The engine lives on after the presentation is destroyed on return, so it must not keep the
    // hook. This comes before the check of `written`, so a failed write is cleaned up too.
    engine.SetRenderHook(nullptr);
    engine.Scenes().UnloadAll();
    if (!written) {
        err << "cannot write " << commandLine.out << "\n";
        return 1;
    }
    out << "wrote " << commandLine.out << " (" << SAMPLE_WIDTH << "x" << SAMPLE_HEIGHT << ", " << drawCalls
        << " draw calls)\n";
    return 0;
}

}  // namespace brimvale
