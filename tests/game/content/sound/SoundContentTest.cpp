/*
 * Checks that the game's sounds can be found by name and that their samples are fit to play. The
 * fixture installs the content into a registry once, loads what lies under "Sounds/" and adds the
 * falling knocks, all keyed by bare clip name. The tests of loudness, edges and looping then read
 * samples from that shared map. The test of lazy making goes straight to the catalogue instead,
 * because it has to see clips before they are prepared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/content/sound/SoundCatalogue.h"
#include "game/content/sound/SoundContent.h"

namespace {

// Largest absolute sample allowed at either end of an effect; a sudden step from silence is heard
// as a click.
constexpr float EDGE_LIMIT = 0.2f;

// The names the game's code asks for; a typo here or in the catalogue means silence in play.
const std::vector<std::string> EXPECTED = {
    "Button2", "ui_decline", "Pop Sound", "Appear_01", "Short_Whoosh_9", "Clock", "activate_bonus", "ClockEnd",
    "areablaster_bonus", "blaster", "Counter_one_shot", "Win Orchestral", "Sound -008", "Sound -009", "GameOver",
    "Lose Orchestral", "Update Cut", "Coin Fountain", "Decide", "Achievement 2", "Button Click", "Pick Coin 3",
    "Sound -004", "Correct", "create_bonus", "MA_DPmusic_GreatWonder_PianoOnly", "Ave Maria Main"};

class SoundContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registry_ = new engine::ResourceRegistry();
        SoundContent::Install(*registry_);
        for (auto& [path, clip] : registry_->LoadAll<engine::AudioClip>("Sounds/")) {
            // NameOf drops the folder, so the keys match the bare names that IsMusic and the loop
            // test use.
            clips_[engine::ResourceRegistry::NameOf(path)] = clip;
        }
        // The scene's falling knocks meet the same rules as every effect.
        for (auto& clip : SoundCatalogue::FallingObjectClips()) clips_[clip->Name()] = clip;
    }
    static void TearDownTestSuite() {
        delete registry_;
        registry_ = nullptr;
        // The map is static and shares ownership of the clips, so without this they would stay in
        // memory until the process ends.
        clips_.clear();
    }

    // Largest absolute sample in the half-open range [from, to), over all interleaved channels. An
    // empty range gives 0, so an empty clip fails the audibility test.
    static float MaxAbs(const std::vector<float>& s, std::size_t from, std::size_t to) {
        float m = 0.0f;
        for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(s[i]));
        return m;
    }

    static inline engine::ResourceRegistry* registry_ = nullptr;
    static inline std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
};

TEST_F(SoundContentTest, EveryCatalogueNameLoadsThroughTheRegistry) {
    // Comparing sets catches both a missing name and an extra one, whatever their order. A sound
    // added to the catalogue must therefore be added to the list above too.
    EXPECT_EQ(std::set<std::string>(SoundCatalogue::Names().begin(), SoundCatalogue::Names().end()),
              std::set<std::string>(EXPECTED.begin(), EXPECTED.end()));
    for (const std::string& name : EXPECTED) {
        auto clip = registry_->Load<engine::AudioClip>("Sounds/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name(), name);
    }
    EXPECT_EQ(SoundCatalogue::Make("no such sound"), nullptr);
}

TEST(SoundCatalogueTest, EffectsAreMadeWhenFirstPlayedAndSoundAsTheSynthesisMakesThem) {
    for (const std::string& name : SoundCatalogue::Names()) {
        if (SoundCatalogue::IsMusic(name)) continue;
        auto clip = SoundCatalogue::Make(name);
        ASSERT_NE(clip, nullptr) << name;
        // Making the catalogue's clips costs nothing until one is played.
        EXPECT_FALSE(clip->Ready()) << name;
        clip->Prepare();
        EXPECT_TRUE(clip->Ready()) << name << " must be ready the moment it is played";
        // An exact comparison of samples, so the synthesis must give the same result on each run.
        EXPECT_EQ(clip->Samples(), SoundCatalogue::EffectSamples(name)) << name;
    }
    // Relies on the catalogue's last name being one without effect samples; an effect appended at
    // the end would break it.
    EXPECT_TRUE(SoundCatalogue::EffectSamples(SoundCatalogue::Names().back()).empty());
}

TEST_F(SoundContentTest, ClipsAreAudibleAndUnclipped) {
    for (const auto& [name, clip] : clips_) {
        const auto& s = clip->Samples();
        const float peak = MaxAbs(s, 0, s.size());
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 0.999f) << name;
    }
}

TEST_F(SoundContentTest, EffectsAreShortAndStartAndEndQuietly) {
    for (const auto& [name, clip] : clips_) {
        if (SoundCatalogue::IsMusic(name)) continue;
        EXPECT_LE(clip->Length(), 5.0) << name;
        const auto& s = clip->Samples();
        // Samples are interleaved, so 96 frames are 96 values in mono and 192 in stereo.
        const std::size_t edge = static_cast<std::size_t>(clip->Channels()) * 96;  // 2 ms
        // Keeps the two edges from overlapping and the unsigned subtraction below from wrapping on
        // a very short clip.
        ASSERT_GT(s.size(), 2 * edge) << name;
        EXPECT_LT(MaxAbs(s, 0, edge), EDGE_LIMIT) << name;
        EXPECT_LT(MaxAbs(s, s.size() - edge, s.size()), EDGE_LIMIT) << name;
    }
}

TEST_F(SoundContentTest, MusicIsLongStereoAndLoopsWithoutAJump) {
    for (const std::string name : {"MA_DPmusic_GreatWonder_PianoOnly", "Ave Maria Main"}) {
        const auto& clip = clips_.at(name);
        EXPECT_GE(clip->Length(), 60.0) << name;
        ASSERT_EQ(clip->Channels(), 2) << name;
        const auto& s = clip->Samples();
        const std::size_t frames = s.size() / 2;
        for (std::size_t ch = 0; ch < 2; ++ch) {
            std::vector<float> steps;
            steps.reserve(frames);
            // Frame f of channel ch sits at 2 * f + ch. Writing f + 1 < frames avoids the wrap
            // that frames - 1 would have with no frames.
            for (std::size_t f = 0; f + 1 < frames; ++f) steps.push_back(std::abs(s[2 * (f + 1) + ch] - s[2 * f + ch]));
            // Of 2000 steps this is index 1998, with one larger step above it. Using this rank and
            // not the maximum keeps a few sharp attacks from loosening the limit.
            const auto p999 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
            std::nth_element(steps.begin(), p999, steps.end());
            // The step a listener hears at the loop, from the last frame back to the first.
            const float seam = std::abs(s[ch] - s[2 * (frames - 1) + ch]);
            EXPECT_LE(seam, *p999) << name << " channel " << ch;
        }
    }
}

}  // namespace
