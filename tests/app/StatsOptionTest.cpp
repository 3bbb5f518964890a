// --stats on the command line, and the line a short offscreen run of the game prints with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Main.h"
#include "engine/render/GraphicsDevice.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using brimvale::ParseCommandLine;
using Args = std::vector<std::string>;

TEST(StatsOptionTest, StatsNeedARunThatRenders) {
    for (const Args& args : std::vector<Args>{{"--stats"},
                                              {"--offscreen", "--frames", "5", "--stats"},
                                              {"--stats", "--offscreen", "--level", "10"},
                                              {"bot", "--levels", "1-2", "--offscreen", "--stats"},
                                              {"bot", "--levels", "1-2", "--screens", "--offscreen"}}) {
        auto parsed = ParseCommandLine(args);
        EXPECT_EQ(parsed.error, "") << args.back();
        EXPECT_EQ(parsed.commandLine.offscreen, std::find(args.begin(), args.end(), "--offscreen") != args.end());
        EXPECT_EQ(parsed.commandLine.stats, std::find(args.begin(), args.end(), "--stats") != args.end());
    }
    struct Refused {
        Args args;
        const char* named;
    };
    const Refused refused[] = {
        {{"--headless", "--frames", "5", "--stats"}, "--headless"},
        // The bot plays headless unless told to render.
        {{"bot", "--levels", "1-2", "--stats"}, "--offscreen"},
        {{"tool", "packs", "--stats"}, "tools"},
        {{"--stats=1"}, "--stats"},
    };
    for (const Refused& r : refused) {
        const std::string error = ParseCommandLine(r.args).error;
        EXPECT_NE(error.find(r.named), std::string::npos) << r.args[0] << ": " << error;
    }
}

// The numbers of "frames=N draw_calls=D triangles=T gpu_bytes=B cpu_ms_median=C".
struct StatsLine {
    long long frames = -1;
    long long drawCalls = -1;
    long long triangles = -1;
    long long gpuBytes = -1;
    double cpuMsMedian = -1.0;
};

// False when `text` holds no such line.
bool FindStatsLine(const std::string& text, StatsLine& line) {
    const std::size_t at = text.find("frames=");
    if (at == std::string::npos) return false;
    return std::sscanf(text.c_str() + at, "frames=%lld draw_calls=%lld triangles=%lld gpu_bytes=%lld cpu_ms_median=%lf\n",
                       &line.frames, &line.drawCalls, &line.triangles, &line.gpuBytes, &line.cpuMsMedian) == 5;
}

// Named as a render test: the software driver keeps allocations for the life of the process.
TEST(StatsRenderTest, AnOffscreenRunPrintsTheFiguresOfTheFramesItDrew) {
    {
        engine::GraphicsConfig config;
        config.mode = engine::GraphicsMode::Offscreen;
        std::string error;
        if (!engine::GraphicsDevice::Create(config, error)) GTEST_SKIP() << "No offscreen GL context: " << error;
    }
    test::TempDirectory data;
    test::LogCapture log;
    constexpr int FRAMES = 4;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(brimvale::RunBrimvale({"--offscreen", "--frames", std::to_string(FRAMES), "--stats", "--data-dir",
                                     data.WithSlash()},
                                    out, err),
              0)
        << err.str();
    const std::string text = out.str();
    StatsLine line;
    ASSERT_TRUE(FindStatsLine(text, line)) << text;
    EXPECT_EQ(line.frames, FRAMES);
    EXPECT_GT(line.drawCalls, 0);
    EXPECT_GT(line.triangles, 0);
    // The screen target alone holds 540x960 pixels of colour and depth.
    EXPECT_GE(line.gpuBytes, 540LL * 960 * 8);
    EXPECT_GT(line.cpuMsMedian, 0.0);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

}  // namespace
