// The notice that progress is not being saved: over a database that fills up, one another
// process locks, and storage that could not be used at all.
#include "game/screens/SaveNotice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/app/HeadlessHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/scenes/ScreenSetBuilder.h"
#include "support/FullDiskVfs.h"
#include "support/TempDirectory.h"

namespace {

using engine::StoreProblem;

// One showing runs through the three phases in turn, so a test that waits this long plus a small
// margin has passed the end of the fade-out.
constexpr float SHOWN_SECONDS = SaveNotice::FADE_IN + SaveNotice::HOLD + SaveNotice::FADE_OUT;

// Each test picks the store, makes it fail or recover, and then steps frames, because the notice
// reacts to the store's health inside a frame and not at the moment of the write.
class SaveNoticeTest : public ::testing::Test {
protected:
    // The notice over a profile in `store`, or in the database of the test's directory.
    void Start(std::unique_ptr<engine::KeyValueStore> store = nullptr) {
        engine::HarnessOptions options;
        if (!store) {
            engine::SqliteStore::Options storeOptions;
            // With no interval between retries, the first write after a failure can reach the
            // database again. The full-device test needs this: it expects the problem to be gone
            // right after one gem increase.
            storeOptions.retryInterval = std::chrono::milliseconds(0);
            store = engine::SqliteStore::Open(Path(), storeOptions);
        }
        options.prefs = std::move(store);
        harness_.emplace(std::move(options));
        // The notice needs the active scene, so the harness must exist first. The step that
        // follows gives it one frame, which is why a store that is unusable from the start is
        // already being told when Start returns.
        notice_ = &ScreenSetBuilder::AddSaveNotice(harness_->GetEngine().Scenes().ActiveScene());
        harness_->Step();
    }
    std::string Path() const { return directory_.File("prefs.sqlite3"); }
    // Both conditions are needed: the panel can be active while still fully transparent, and the
    // alpha alone says nothing once the panel is switched off.
    bool Visible() const { return notice_->panel->ActiveSelf() && notice_->group->Alpha() > 0.0f; }
    std::string Shown() const { return notice_->message->GetText(); }
    // Frames in which the notice was visible over `seconds`.
    int VisibleFrames(double seconds) {
        int frames = 0;
        // Each pass steps first and samples afterwards, so the frame in which Start returned is
        // not counted. A result of 0 means that no sampled frame showed the notice.
        for (double t = 0.0; t < seconds; t += harness_->FrameDelta()) {
            harness_->Step();
            frames += Visible() ? 1 : 0;
        }
        return frames;
    }

    // Members are destroyed in reverse order: the harness with its store goes first, then the disk
    // layer, and the directory last. Moving harness_ up would leave the database open over a disk
    // layer that is already gone.
    test::TempDirectory directory_;
    test::FullDiskVfs disk_;
    std::optional<engine::HeadlessHarness> harness_;
    SaveNotice* notice_ = nullptr;
};

TEST_F(SaveNoticeTest, FullDeviceIsToldOnceUntilSavingWorksAgain) {
    Start();
    GameData::IncreaseGem(10);
    EXPECT_EQ(VisibleFrames(1.0), 0) << "nothing to tell while saving works";

    // The disk fills only after a write has succeeded, so the refusal comes from a working
    // database. The write sets the problem and the next frame shows it.
    disk_.SetFull(true);
    GameData::IncreaseLevel();
    harness_->Step();
    EXPECT_TRUE(notice_->IsShowing());
    EXPECT_EQ(Shown(), SaveNotice::FULL_TEXT);
    harness_->StepSeconds(SHOWN_SECONDS + 0.1);
    EXPECT_FALSE(notice_->IsShowing());
    EXPECT_FALSE(notice_->panel->ActiveSelf());
    // Every level played meanwhile is refused too, and not told again.
    for (int level = 0; level < 5; ++level) {
        // Each pass causes a fresh refusal and then watches a full second, so a notice started by
        // any of the five writes would be counted.
        GameData::IncreaseLevel();
        EXPECT_EQ(VisibleFrames(1.0), 0) << level;
    }

    disk_.SetFull(false);
    GameData::IncreaseGem(5);
    EXPECT_EQ(GameData::SaveProblem(), StoreProblem::None);
    // The notice needs a frame with the problem cleared. Without this step the two failures would
    // follow each other with no healthy frame between them, and would look like one run.
    harness_->Step();
    disk_.SetFull(true);
    GameData::IncreaseGem(5);
    harness_->Step();
    EXPECT_TRUE(notice_->IsShowing()) << "a new run of failures is told again";
}

TEST_F(SaveNoticeTest, BriefLockIsNotToldALastingOneIs) {
    Start();
    {
        // A second connection plays the other process. BEGIN IMMEDIATE takes the write lock at
        // once, without writing anything, so the next write of the game is refused as locked.
        sqlite3* other = nullptr;
        sqlite3_open(Path().c_str(), &other);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        GameData::IncreaseLevel();
        ASSERT_EQ(GameData::SaveProblem(), StoreProblem::Locked);
        harness_->StepSeconds(SaveNotice::LOCK_GRACE / 2);
        // Closing the connection rolls back its open transaction and so frees the lock, after only
        // half of the grace time.
        sqlite3_close(other);
    }
    // Nothing more is written: the notice's own try finds the lock gone.
    EXPECT_EQ(VisibleFrames(SaveNotice::LOCK_GRACE + SHOWN_SECONDS), 0);
    EXPECT_EQ(GameData::SaveProblem(), StoreProblem::None);

    // This time the lock is held across the grace time and a whole showing, so the notice has to
    // appear within the watched frames.
    sqlite3* other = nullptr;
    sqlite3_open(Path().c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    GameData::IncreaseLevel();
    EXPECT_GT(VisibleFrames(SaveNotice::LOCK_GRACE + SHOWN_SECONDS), 0);
    EXPECT_EQ(Shown(), SaveNotice::OTHER_TEXT);
    // Its try to save ran inside a frame: it waited for the lock no longer than a write does.
    const auto& store = dynamic_cast<const engine::SqliteStore&>(harness_->GetEngine().Prefs());
    EXPECT_LT(store.LongestWrite(), std::chrono::milliseconds(250));
    sqlite3_close(other);
}

TEST_F(SaveNoticeTest, StorageThatCouldNotBeUsedIsToldAtOnce) {
    // The memory store is given its health up front, so the failure is there before the first
    // frame and no write is needed to cause it.
    Start(std::make_unique<engine::MemoryStore>(
        engine::StoreHealth{StoreProblem::Unavailable, "cannot open the preference database"}));
    EXPECT_TRUE(notice_->IsShowing());
    EXPECT_EQ(Shown(), SaveNotice::OTHER_TEXT);
    harness_->StepSeconds(SHOWN_SECONDS + 0.1);
    // The problem still stands here, yet ten more seconds bring no second showing: a lasting
    // problem is told once.
    EXPECT_EQ(VisibleFrames(10.0), 0);
}

TEST_F(SaveNoticeTest, FadesInStaysAndFadesOut) {
    Start(std::make_unique<engine::MemoryStore>(engine::StoreHealth{StoreProblem::ReadOnly, "read-only"}));
    ASSERT_TRUE(notice_->IsShowing());
    EXPECT_LT(notice_->group->Alpha(), 1.0f);
    // The waits aim at the middle of a phase, where the frame that Start already ran and frame
    // rounding cannot move the sample into the next one. This one lands halfway through the hold,
    // the next halfway through the fade-out.
    harness_->StepSeconds(SaveNotice::FADE_IN + SaveNotice::HOLD / 2);
    EXPECT_EQ(notice_->group->Alpha(), 1.0f);
    harness_->StepSeconds(SaveNotice::HOLD / 2 + SaveNotice::FADE_OUT / 2);
    EXPECT_GT(notice_->group->Alpha(), 0.0f);
    EXPECT_LT(notice_->group->Alpha(), 1.0f);
    EXPECT_FALSE(notice_->group->BlocksRaycasts()) << "taps go through it";
}

}  // namespace
