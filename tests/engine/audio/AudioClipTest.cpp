// Clips: everything ends up at the mixer's rate, WAV files round-trip, and bad input is
// refused with an error rather than guessed at.
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/WavCodec.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using engine::AudioClip;
using engine::WavFormat;

// Builds clips from raw samples, from maker functions and from WAV bytes, and checks the samples,
// frame counts and refusals that result. The interleaved sine made here gives the same floats on
// every call, so results can be compared exactly, and its channels are one radian apart, so
// swapped channels would show. The tests of clips made on demand look at when the maker runs, and
// the refusal tests expect null together with one logged error for each bad input.
std::vector<float> Sine(int frames, int channels) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) samples.push_back(0.8f * std::sin(0.05f * static_cast<float>(i) + static_cast<float>(c)));
    }
    return samples;
}

TEST(AudioClipTest, ClipsAtOtherRatesAreResampledKeepingTheirLength) {
    std::vector<float> samples{0.0f, 1.0f, 0.0f, -1.0f};
    auto clip = AudioClip::FromSamples("low", 24000, 1, samples);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), AudioClip::SAMPLE_RATE);
    EXPECT_EQ(clip->Frames(), 8);
    // The length in seconds is unchanged by resampling: 4 frames at 24000 Hz last as long as 8 at
    // 48000 Hz.
    EXPECT_DOUBLE_EQ(clip->Length(), 4.0 / 24000);
    EXPECT_FLOAT_EQ(clip->Samples()[2], 1.0f);
    // Output frame k reads source position k / 2, so frame 3 falls at 1.5, halfway between 1.0 and
    // 0.0.
    EXPECT_FLOAT_EQ(clip->Samples()[3], 0.5f) << "between source frames 1 and 2";

    auto stereo = AudioClip::FromSamples("hi", 96000, 2, Sine(960, 2));
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->Frames(), 480);
    EXPECT_EQ(stereo->Channels(), 2);
}

TEST(AudioClipTest, AnOnFirstUseClipAskedForFromSeveralThreadsAtOnceIsMadeOnce) {
    constexpr int THREADS = 8;
    std::atomic<int> makes{0};
    auto clip = AudioClip::OnFirstUse("lazy", 2, [&makes] {
        makes.fetch_add(1);
        return Sine(4800, 2);
    });
    ASSERT_NE(clip, nullptr);
    // Creating the clip must not run the maker; the count below confirms it.
    EXPECT_FALSE(clip->Ready());
    EXPECT_EQ(makes.load(), 0);

    // Holds every thread until all eight have arrived, so their first requests overlap. Without it
    // the first thread could finish the clip before the last one starts.
    std::latch start(THREADS);
    // One element per thread, so the writes need no lock; the values are read after the joins.
    std::vector<std::int64_t> frames(THREADS, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            // The ways a clip is first needed: played, measured, mixed.
            if (i % 3 == 0) clip->Prepare();
            if (i % 3 == 1) frames[static_cast<std::size_t>(i)] = clip->Frames();
            // Every thread ends here, including those that prepared or measured first, and
            // replaces any count stored above. Two interleaved channels make 9600 samples 4800
            // frames.
            frames[static_cast<std::size_t>(i)] = static_cast<std::int64_t>(clip->Samples().size()) / 2;
        });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(makes.load(), 1);
    EXPECT_TRUE(clip->Ready());
    EXPECT_EQ(clip->Samples(), Sine(4800, 2));
    for (std::int64_t count : frames) EXPECT_EQ(count, 4800);
}

TEST(AudioClipTest, PlayingAnOnFirstUseClipMakesItAtOnceWhileADeferredOneMakesItAside) {
    auto lazy = AudioClip::OnFirstUse("lazy", 1, [] { return Sine(480, 1); });
    auto deferred = AudioClip::Deferred("deferred", 1, [] { return Sine(480, 1); });
    ASSERT_NE(lazy, nullptr);
    ASSERT_NE(deferred, nullptr);
    lazy->Prepare();
    EXPECT_TRUE(lazy->Ready());
    // Ready is not checked after this call, because the worker may or may not have finished by
    // then.
    deferred->Prepare();
    // Waiting on the deferred clip gives the same samples the worker makes.
    EXPECT_EQ(deferred->Samples(), lazy->Samples());
    test::LogCapture log;
    EXPECT_EQ(AudioClip::OnFirstUse("surround", 6, [] { return Sine(1, 6); }), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(AudioClipTest, RefusesUnplayableChannelCountsAndRates) {
    test::LogCapture log;
    // Twelve samples are two whole frames of six channels, so the channel count is the one thing
    // wrong here.
    EXPECT_EQ(AudioClip::FromSamples("surround", 48000, 6, std::vector<float>(12)), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("none", 48000, 0, {}), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("rate", 0, 1, std::vector<float>(4)), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // Five samples at two channels hold 5 / 2 = 2 whole frames; the fifth has no partner.
    auto odd = AudioClip::FromSamples("odd", 48000, 2, std::vector<float>(5, 0.1f));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->Frames(), 2) << "a trailing half frame is dropped";
}

TEST(AudioClipTest, WavFilesRoundTripInBothFormats) {
    test::TempDirectory dir;
    auto clip = AudioClip::FromSamples("tone", 48000, 2, Sine(2000, 2));
    ASSERT_NE(clip, nullptr);
    struct Case {
        WavFormat format;
        float tolerance;
    };
    // Rounding to 16 bits moves a sample by at most half a step of 1/32768, while floats must come
    // back exactly. The sine peaks at 0.8, so clipping plays no part.
    for (Case c : {Case{WavFormat::Pcm16, 0.5f / 32768}, Case{WavFormat::Float32, 0.0f}}) {
        std::string path = dir.File("tone.wav");
        ASSERT_TRUE(clip->WriteWav(path, c.format));
        auto loaded = AudioClip::LoadWav(path, "tone");
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Channels(), 2);
        // Stops the test on a mismatch, since the loop below indexes both clips with one counter.
        ASSERT_EQ(loaded->Frames(), clip->Frames());
        for (std::size_t i = 0; i < clip->Samples().size(); ++i) {
            ASSERT_NEAR(loaded->Samples()[i], clip->Samples()[i], c.tolerance) << "sample " << i;
        }
    }
}

TEST(AudioClipTest, DecodesOtherIntegerWidthsAndSkipsUnknownChunks) {
    // 8-bit unsigned mono at 48 kHz with a "LIST" chunk before the data.
    std::vector<std::uint8_t> wav{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                  'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x80, 0xBB, 0, 0,
                                  0x80, 0xBB, 0, 0, 1, 0, 8, 0,
                                  'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0,
                                  'd', 'a', 't', 'a', 3, 0, 0, 0, 0x80, 0xC0, 0x00};
    // The RIFF size field is zero and must not matter. The LIST chunk has an odd size of 3, so a
    // padding byte follows it; a reader that skips only 3 bytes would miss the data chunk.
    auto clip = AudioClip::FromWav("bytes", wav);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->Frames(), 3);
    // Unsigned bytes are centred on 128: 0x80 gives 0, 0xC0 gives (192 - 128) / 128 = 0.5, and
    // 0x00 gives -1.
    EXPECT_FLOAT_EQ(clip->Samples()[0], 0.0f);
    EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -1.0f);
}

TEST(AudioClipTest, MalformedWavDataIsReportedNotPlayed) {
    auto good = engine::EncodeWav(48000, 1, std::vector<float>(8, 0.25f), WavFormat::Pcm16);
    std::vector<std::vector<std::uint8_t>> bad{
        {},
        {'R', 'I', 'F', 'F'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 20),  // format chunk cut short
    };
    auto noData = good;
    // The header is 12 bytes of RIFF, 8 of chunk header and 16 of format fields, so the data
    // chunk's name starts at 36 and the format tag at 20.
    noData[36] = 'x';  // the data chunk renamed away
    bad.push_back(noData);
    auto wideFormat = good;
    wideFormat[20] = 2;  // ADPCM
    bad.push_back(wideFormat);
    test::LogCapture log;
    for (const auto& bytes : bad) EXPECT_EQ(AudioClip::FromWav("bad", bytes), nullptr);
    // Counted before the missing file is tried, so the total covers just the malformed inputs.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(bad.size()));
    EXPECT_EQ(AudioClip::LoadWav("/no/such/file.wav", "missing"), nullptr);
}

}  // namespace
