// The graphics device's own GPU memory and how many frames it lets the driver hold.
#include "engine/render/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/GpuMemory.h"

namespace {

using namespace engine;

std::unique_ptr<GraphicsDevice> OffscreenDevice(int width, int height, int msaa, std::string& error) {
    GraphicsConfig config;
    config.mode = GraphicsMode::Offscreen;
    config.width = width;
    config.height = height;
    config.msaa = msaa;
    return GraphicsDevice::Create(config, error);
}

// Colour and depth-stencil of four bytes each per sample, and with multisampling the
// single-sampled colour copy that is read back.
std::int64_t ScreenTargetBytes(int width, int height, int samples) {
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    return pixels * samples * 8 + (samples > 1 ? pixels * 4 : 0);
}

TEST(GraphicsDeviceTest, TheOffscreenTargetsAreCountedAsTheScreenTarget) {
    const std::int64_t before = GpuMemory::Of(GpuUse::ScreenTarget);
    std::string error;
    for (int msaa : {1, 4}) {
        auto device = OffscreenDevice(64, 32, msaa, error);
        if (!device) GTEST_SKIP() << "No offscreen GL context: " << error;
        EXPECT_EQ(GpuMemory::Of(GpuUse::ScreenTarget) - before, ScreenTargetBytes(64, 32, device->Samples())) << msaa;
        device->ResizeOffscreen(20, 10);
        EXPECT_EQ(GpuMemory::Of(GpuUse::ScreenTarget) - before, ScreenTargetBytes(20, 10, device->Samples())) << msaa;
        device.reset();
        EXPECT_EQ(GpuMemory::Of(GpuUse::ScreenTarget), before) << msaa;
    }
}

// Without a wait, frames recorded faster than they are drawn pile up in the driver.
TEST(GraphicsDeviceTest, PresentLeavesFewerThanTheMostFramesInFlight) {
    std::string error;
    auto device = OffscreenDevice(256, 256, 4, error);
    if (!device) GTEST_SKIP() << "No offscreen GL context: " << error;
    for (int frame = 0; frame < 6; ++frame) {
        device->BindScreenTarget();
        glClearColor(0.1f * static_cast<float>(frame), 0.2f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        device->Present();
        EXPECT_EQ(device->FramesInFlight(), GraphicsDevice::MAX_FRAMES_IN_FLIGHT - 1) << frame;
    }
}

}  // namespace
