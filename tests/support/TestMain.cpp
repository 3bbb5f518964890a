// Test entry point: quiet diagnostic output so failures stand out.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetStderrEnabled(std::getenv("BRIMVALE_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
