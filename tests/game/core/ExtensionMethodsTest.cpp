// In-place shuffle with the shared generator, and alpha changes.
#include "game/core/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/core/Random.h"

namespace {

// Pins the shuffle to the shared generator by starting an engine with a fixed seed, which Seeded
// puts in the config. Two tests copy the generator before calling Shuffle and then use the copy to
// tell how many draws were made, or to replay them and predict the exact order. A third runs many
// shuffles and checks the spread of results. The alpha test needs no engine and covers an
// image-like object, a pointer to one and a plain colour.
engine::EngineConfig Seeded(unsigned seed) {
    engine::EngineConfig config;
    config.randomSeed = seed;
    return config;
}

TEST(ExtensionMethodsShuffleTest, ShortListsAreLeftAloneWithoutDrawing) {
    engine::Engine engine(Seeded(7));
    // A copy, so it advances apart from the shared generator. If Shuffle drew even once, the two
    // would be out of step at the comparison below.
    engine::Random before = ExtensionMethods::rng();
    std::vector<int> empty;
    std::vector<int> one{42};
    ExtensionMethods::Shuffle(empty);
    ExtensionMethods::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(ExtensionMethods::rng().NextUInt(), before.NextUInt()) << "no draw for fewer than two";
}

TEST(ExtensionMethodsShuffleTest, FollowsTheDocumentedDrawsSoSeededRunsRepeat) {
    engine::Engine engine(Seeded(11));
    engine::Random replay = ExtensionMethods::rng();
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // For ten items this makes nine draws, with n going from 10 down to 2. Each picks an index
    // below n and swaps that item into slot n - 1, so a draw may leave an item where it is.
    // Another direction, range or number of draws in Shuffle would break this match.
    for (int n = static_cast<int>(expected.size()); n >= 2; --n) {
        std::swap(expected[static_cast<std::size_t>(replay.Range(0, n))], expected[static_cast<std::size_t>(n - 1)]);
    }
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ExtensionMethods::Shuffle(list);
    EXPECT_EQ(list, expected);
}

TEST(ExtensionMethodsShuffleTest, TwoElementsSwapHalfTheTimeAndThreeGiveEveryOrderEvenly) {
    engine::Engine engine(Seeded(3));
    constexpr int RUNS = 12000;
    int swaps = 0;
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < RUNS; ++i) {
        std::vector<char> pair{'a', 'b'};
        ExtensionMethods::Shuffle(pair);
        if (pair.front() == 'b') ++swaps;
        std::vector<int> triple{0, 1, 2};
        ExtensionMethods::Shuffle(triple);
        ++orders[triple];
    }
    // Allows between 5640 and 6360 swaps in 12000 runs. The seed is fixed, so the outcome does not
    // vary from run to run.
    EXPECT_NEAR(static_cast<double>(swaps) / RUNS, 0.5, 0.03);
    ASSERT_EQ(orders.size(), 6u);
    // Six orders share 12000 runs, so each is expected 2000 times, give or take 200.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, RUNS / 6, RUNS / 6 / 10);
}

// Has the GetColor and SetColor pair that SetAlpha works through, and counts the writes to show
// that one call sets the colour once.
struct FakeImage {
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value) {
        color = value;
        ++writes;
    }
    engine::Color color{0.1f, 0.2f, 0.3f, 0.4f};
    int writes = 0;
};

TEST(ExtensionMethodsAlphaTest, ReplacesOnlyAlpha) {
    FakeImage image;
    ExtensionMethods::SetAlpha(image, 0.75f);
    EXPECT_EQ(image.color, (engine::Color{0.1f, 0.2f, 0.3f, 0.75f}));
    EXPECT_EQ(image.writes, 1);

    // A null pointer is accepted and ignored, while a valid pointer acts on the object it points
    // to.
    FakeImage* missing = nullptr;
    ExtensionMethods::SetAlpha(missing, 0.5f);
    ExtensionMethods::SetAlpha(&image, 0.0f);
    EXPECT_EQ(image.color.a, 0.0f);

    engine::Color color{1.0f, 0.5f, 0.25f, 1.0f};
    ExtensionMethods::SetAlpha(color, 0.5f);
    EXPECT_EQ(color, (engine::Color{1.0f, 0.5f, 0.25f, 0.5f}));
}

}  // namespace
