// The warmer makes on-first-use clips on its own thread; clips wanted before it gets to them are
// made by whoever wants them, and nothing is ever made twice.
#include "engine/audio/AudioClipWarmer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

using engine::AudioClip;
using engine::AudioClipWarmer;

constexpr int CLIPS = 12;
constexpr int FRAMES = 2400;

struct CountedClips {
    CountedClips() : makes(CLIPS) {
        for (int i = 0; i < CLIPS; ++i) {
            clips.push_back(AudioClip::OnFirstUse("clip " + std::to_string(i), 1, [this, i] {
                makes[static_cast<std::size_t>(i)].fetch_add(1);
                return std::vector<float>(FRAMES, 0.01f * static_cast<float>(i));
            }));
        }
    }

    std::vector<std::shared_ptr<const AudioClip>> Handles() const { return {clips.begin(), clips.end()}; }

    std::vector<std::atomic<int>> makes;
    std::vector<std::shared_ptr<AudioClip>> clips;
};

TEST(AudioClipWarmerTest, MakesEveryClipOnceWhileThePlayerAsksForSomeFirst) {
    CountedClips counted;
    AudioClipWarmer warmer(counted.Handles());
    // The game plays the last and a middle clip while the worker is (probably) on the first ones.
    EXPECT_EQ(counted.clips.back()->Frames(), FRAMES);
    counted.clips[CLIPS / 2]->Prepare();
    EXPECT_TRUE(counted.clips[CLIPS / 2]->Ready());
    warmer.Finish();
    for (int i = 0; i < CLIPS; ++i) {
        const auto index = static_cast<std::size_t>(i);
        EXPECT_TRUE(counted.clips[index]->Ready()) << i;
        EXPECT_EQ(counted.makes[index].load(), 1) << i;
        EXPECT_EQ(counted.clips[index]->Samples(), std::vector<float>(FRAMES, 0.01f * static_cast<float>(i))) << i;
    }
}

TEST(AudioClipWarmerTest, AWarmerGoneEarlyLeavesTheRestToBeMadeWhenWanted) {
    CountedClips counted;
    { AudioClipWarmer warmer(counted.Handles()); }
    for (int i = 0; i < CLIPS; ++i) {
        const auto index = static_cast<std::size_t>(i);
        EXPECT_EQ(counted.clips[index]->Frames(), FRAMES) << i;
        EXPECT_EQ(counted.makes[index].load(), 1) << i;
    }
}

}  // namespace
