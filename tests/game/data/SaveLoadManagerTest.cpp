// The in-level save: when a level may be saved, what the saved text holds, a restore that
// rebuilds the play area, the tray, the clock and the stars and can still be cleared, and saves
// with mistyped fields or more than their level can hold.
#include "game/data/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/gameplay/CardListManager.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameLogicController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayAreaRig.h"
#include "game/levels/LevelManager.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "support/LogCapture.h"

namespace {

using Json = nlohmann::ordered_json;
using playarea::PlayAreaRig;
using Names = std::vector<std::string>;

// Turns the objects into their kinds, keeping the order, so that one comparison checks count,
// kinds and order together.
std::vector<int> KindsOf(const std::vector<DragableObject*>& objects) {
    std::vector<int> kinds;
    for (const DragableObject* object : objects) kinds.push_back(object->Index());
    return kinds;
}

// The first row is the baseline and is saved. Each of the others changes one condition of it, so a
// failure points to the check that is missing.
TEST(SaveLoadManagerTest, GoingToTheBackgroundSavesOnlyALevelInPlay) {
    struct Case {
        const char* what;
        int level;
        bool started;
        bool spawning;
        bool timeUp;
        bool complete;
        bool saved;
    };
    const Case cases[] = {
        {"a level in play", 3, true, false, false, false, true},
        {"no level started", 3, false, false, false, false, false},
        {"during the spawn sequence", 3, true, true, false, false, false},
        {"the tutorial level", 0, true, false, false, false, false},
        {"after time-up", 3, true, false, true, false, false},
        {"after the clear", 3, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAreaRig rig;
        rig.PlaceTriples(2);
        // Comes before the setters below, which then turn this ready level into the state of the
        // row.
        rig.Ready(c.level);
        rig.level->SetIsStarted(c.started);
        rig.selection->SetIsSpawning(c.spawning);
        rig.clock->isTimeUp = c.timeUp;
        rig.level->SetIsComplete(c.complete);
        rig.Harness().SetApplicationPaused(true);
        EXPECT_EQ(GameData::HasSaveGame(), c.saved);
    }
}

TEST(SaveLoadManagerTest, NoSaveIsLeftWhileTheLastTripleFlies) {
    // Runs once with an earlier save in place: going to the background must then remove it, not
    // merely skip writing a new one.
    for (const bool savedBefore : {false, true}) {
        SCOPED_TRACE(savedBefore ? "an earlier save exists" : "no earlier save");
        PlayAreaRig rig;
        GameData::SetCurrentLevel(3);
        const auto triples = rig.PlaceTriples(2);
        rig.Ready(3);
        rig.StepSeconds(1.5);
        for (DragableObject* object : triples[0]) rig.Tap(*object);
        if (savedBefore) {
            rig.Harness().SetApplicationPaused(true);
            // The app comes back to the front, so that the pause further down is a new trip to the
            // background.
            rig.Harness().SetApplicationPaused(false);
            ASSERT_TRUE(GameData::HasSaveGame());
        }
        for (DragableObject* object : triples[1]) rig.Tap(*object);

        // The clear is reported only when the last match has landed.
        ASSERT_FALSE(rig.level->IsComplete());
        rig.Harness().SetApplicationPaused(true);
        EXPECT_FALSE(GameData::HasSaveGame()) << "nothing is left to match";
    }
}

// Tests two separate places that judge a stored save: SaveLoadManager::Init at the start of the
// game, and the play button. Both must agree on what can be restored.
TEST(SaveLoadManagerTest, AStoredSaveThatCannotBringALevelBackIsDroppedAndPlayStartsANewLevel) {
    // One object of kind 0. Three copies make the single triple that the restorable row announces
    // with objectCount 1.
    const std::string object = R"({"posx":0,"posy":0.5,"posz":0,"rotx":0,"roty":0,"rotz":0,"index":0})";
    struct Case {
        const char* what;
        std::string text;
        bool restorable;
    };
    const Case cases[] = {
        {"an empty play area", R"({"remainTime":50,"maxTime":240,"starCount":3,"objectCount":2,"dragableObjs":[],)"
                               R"("collectedObjects":[]})",
         false},
        {"no play area", R"({"remainTime":50,"maxTime":240})", false},
        {"unreadable text", "{not json", false},
        {"a play area", R"({"remainTime":50,"maxTime":240,"objectCount":1,"dragableObjs":[)" + object + "," + object +
                            "," + object + "]}",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAreaRig rig;
        GameData::SetCurrentLevel(5);
        GameData::SaveGame(c.text);
        SaveLoadManager::Init();
        EXPECT_EQ(GameData::HasSaveGame(), c.restorable) << "the start keeps only a save that can be restored";

        // Stored again because Init has just removed the bad ones; without this the play button
        // would not meet them.
        GameData::SaveGame(c.text);
        rig.level->OnPlayClicked();
        // Gives a new level time to spawn its objects and start its clock, which the checks at the
        // end of the loop depend on.
        rig.StepSeconds(6.0);
        const auto& objects = rig.selection->DragableObjects();
        if (c.restorable) {
            EXPECT_EQ(objects.size(), 3u);
            EXPECT_FLOAT_EQ(rig.clock->MAXTime(), 240.0f);
            continue;
        }
        EXPECT_FALSE(GameData::HasSaveGame());
        // More than the three objects of the stored text, so they cannot have come from it.
        EXPECT_GT(objects.size(), 3u) << "a new level was spawned";
        EXPECT_LT(rig.clock->RemainTime(), rig.clock->MAXTime()) << "and its clock runs";
    }
}

TEST(SaveLoadManagerTest, ALevelSavedDuringAMatchComesBackWithoutThatTripleAndCanBeCleared) {
    PlayAreaRig rig;
    GameData::SetCurrentLevel(5);
    const auto triples = rig.PlaceTriples(3);
    rig.Ready(5, 300.0f);
    rig.stateGame->StarCount = 6;  // the most three triples can earn
    rig.StepSeconds(1.5);
    for (DragableObject* object : triples[0]) rig.Tap(*object);

    // The match is still flying when the app goes to the background.
    rig.Harness().SetApplicationPaused(true);
    // Read before time moves on, since the saved value is compared with the clock at the moment of
    // the pause.
    const float savedTime = rig.clock->RemainTime();
    ASSERT_TRUE(GameData::HasSaveGame());
    const Json saved = Json::parse(GameData::GetGameData());
    Names keys;
    for (const auto& item : saved.items()) keys.push_back(item.key());
    // The ordered JSON type keeps the fields as written, so this also pins their order in the
    // stored text.
    EXPECT_EQ(keys, (Names{"remainTime", "maxTime", "starCount", "objectCount", "dragableObjs", "collectedObjects"}));
    EXPECT_FLOAT_EQ(saved["remainTime"].get<float>(), savedTime);
    EXPECT_FLOAT_EQ(saved["maxTime"].get<float>(), 300.0f);
    EXPECT_EQ(saved["starCount"], 6);
    // The count is the level's total number of triples, not the two that remain. The kinds left
    // are 1 and 2, and a restore refuses kinds that are not below the count, so a stored 2 would
    // make this very save invalid.
    EXPECT_EQ(saved["objectCount"], 3);
    ASSERT_EQ(saved["dragableObjs"].size(), 6u) << "the flying triple is not saved";
    const std::vector<std::string> entryKeys{"posx", "posy", "posz", "rotx", "roty", "rotz", "index"};
    for (std::size_t i = 0; i < 6; ++i) {
        const Json& entry = saved["dragableObjs"][i];
        Names names;
        for (const auto& item : entry.items()) names.push_back(item.key());
        EXPECT_EQ(names, entryKeys);
        // Entry i belongs to the triples after the flying one: i = 4 is triples[2][1], the second
        // object of the last triple.
        const DragableObject& object = *triples[1 + i / 3][i % 3];
        EXPECT_EQ(entry["index"], object.Index());
        EXPECT_NEAR(entry["posx"].get<float>(), object.GetTransform().Position().x, 1e-4f);
        EXPECT_NEAR(entry["posz"].get<float>(), object.GetTransform().Position().z, 1e-4f);
    }
    // Resuming and stepping lets the flying match land before the player leaves the level.
    rig.Harness().SetApplicationPaused(false);
    rig.StepSeconds(0.5);

    // Next time: home, then play restores the level.
    rig.level->OnGobackHome();
    // This and the next two lines wipe the started state, the clock and the stars, so the values
    // checked after the play click can only come from the save.
    rig.level->SetIsStarted(false);
    rig.clock->Init(0.0f, 0.0f);
    rig.stateGame->StarCount = 0;
    rig.level->OnPlayClicked();

    EXPECT_TRUE(rig.level->IsStarted());
    // A restore puts the objects in place directly and does not go through the spawn sequence.
    EXPECT_FALSE(rig.selection->IsSpawning());
    EXPECT_EQ(rig.level->ObjectCount(), 3);
    EXPECT_EQ(rig.level->CurrentLevel(), 5);
    EXPECT_FLOAT_EQ(rig.clock->RemainTime(), savedTime);
    EXPECT_FLOAT_EQ(rig.clock->MAXTime(), 300.0f);
    EXPECT_EQ(rig.stateGame->StarCount, 6);
    const auto& restored = rig.selection->DragableObjects();
    EXPECT_EQ(KindsOf(restored), (std::vector<int>{1, 1, 1, 2, 2, 2}));
    // Two triples are left to match, while ObjectCount above still reports the level's three. The
    // two numbers differ after a restore in mid-level.
    EXPECT_EQ(rig.selection->PairCount(), 2);
    for (std::size_t i = 0; i < restored.size(); ++i) {
        const Json& entry = saved["dragableObjs"][i];
        EXPECT_NEAR(restored[i]->GetTransform().Position().x, entry["posx"].get<float>(), 0.05f);
        EXPECT_NEAR(restored[i]->GetTransform().Position().z, entry["posz"].get<float>(), 0.05f);
    }

    rig.StepSeconds(1.5);
    // A copy, because `restored` refers to the live list and tapping objects may change it during
    // the loop.
    const std::vector<DragableObject*> left = restored;
    for (DragableObject* object : left) rig.Tap(*object);
    rig.StepSeconds(0.5);
    EXPECT_TRUE(rig.level->IsComplete());
    // Clearing the restored level moves progress from 5 to 6, just as clearing one played without
    // a break.
    EXPECT_EQ(GameData::GetCurrentLevel(), 6);
    EXPECT_FALSE(GameData::HasSaveGame()) << "a cleared level leaves no save";
}

TEST(SaveLoadManagerTest, TheStoredTextReadsAndWritesBackUnchanged) {
    // The fractions used (50.5, -1.25, -12.5) are exact in a binary float, so writing them back
    // gives the same digits. Whole values carry ".0" because that is how a float is written.
    const std::string text = R"({"remainTime":50.5,"maxTime":240.0,"starCount":3,"objectCount":2,"dragableObjs":[)"
                             R"({"posx":-1.25,"posy":0.5,"posz":0.0,"rotx":0.0,"roty":90.0,"rotz":-12.5,"index":4}],)"
                             R"("collectedObjects":[{"index":1},{"index":0}]})";
    const std::optional<SavedLevel> level = SaveLoadManager::FromJson(Json::parse(text));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->starCount, 3);
    EXPECT_EQ(level->dragableObjs.front().rotation, (engine::Vector3{0.0f, 90.0f, -12.5f}));
    // The tray keeps its stored order; 1 before 0 shows that it is not sorted.
    EXPECT_EQ(level->collectedObjects, (std::vector<int>{1, 0}));
    EXPECT_EQ(SaveLoadManager::ToJson(*level).dump(), text);
}

// A saved index counts from the level's start index, not from the first kind of all. With a start
// index of 2, the saved 0 becomes kind2 and the saved 1 in the tray becomes kind3.
TEST(SaveLoadManagerTest, RestoreMapsKindsWithTheCurrentStartIndexAndFillsTheTrayOnlyWithCollection) {
    const std::string text = R"({"remainTime":50.5,"maxTime":240,"starCount":3,"objectCount":2,)"
                             R"("dragableObjs":[)"
                             R"({"posx":-1,"posy":0.5,"posz":0,"rotx":0,"roty":90,"rotz":0,"index":0},)"
                             R"({"posx":0,"posy":0.5,"posz":0,"rotx":0,"roty":0,"rotz":0,"index":0},)"
                             R"({"posx":1,"posy":0.5,"posz":0,"rotx":0,"roty":0,"rotz":0,"index":0}],)"
                             R"("collectedObjects":[{"index":1},{"index":0}]})";
    for (const bool collection : {true, false}) {
        SCOPED_TRACE(collection ? "tray collection on" : "tray collection off");
        PlayAreaRig rig;
        auto& tray = engine::GameObject::Create("Tray").AddComponent<CardListManager>();
        tray.UpdateOriginPoint();
        // Set in both passes, since it is a shared value and not part of the rig.
        FirebaseRemoteConfigMgr::values.enableCollection = collection;
        GameData::SetCurrentLevel(9);
        GameData::IncreaseStartIndex(2);
        GameData::SaveGame(text);

        rig.level->OnPlayClicked();

        const auto& restored = rig.selection->DragableObjects();
        ASSERT_EQ(restored.size(), 3u);
        // The name shows which kind was really created. Index() would not do, because it keeps the
        // number relative to the start index.
        for (const DragableObject* object : restored) EXPECT_EQ(object->GetGameObject().Name(), "kind2(Clone)");
        EXPECT_NEAR(restored[0]->GetTransform().LocalEulerAngles().y, 90.0f, 0.01f);
        // One triple lies in the play area although objectCount is 2: the tray entries stand for
        // triples already matched.
        EXPECT_EQ(rig.selection->PairCount(), 1);
        EXPECT_FLOAT_EQ(rig.clock->RemainTime(), 50.5f);
        EXPECT_EQ(rig.stateGame->StarCount, 3);

        const auto& inTray = tray.DragableObjects();
        if (!collection) {
            EXPECT_TRUE(inTray.empty());
            continue;
        }
        // The indices are still the saved 1 and 0, in tray order, while the name on the next line
        // shows the shifted kind.
        ASSERT_EQ(KindsOf(inTray), (std::vector<int>{1, 0}));
        EXPECT_EQ(inTray[0]->GetGameObject().Name(), "kind3(Clone)");
        for (std::size_t k = 0; k < inTray.size(); ++k) {
            // The slots depend on how many entries the tray holds, so the expected places are
            // asked for with the full count of 2.
            const engine::Vector3 slot = tray.SlotPosition(static_cast<int>(k), 2);
            const engine::Vector3 position = inTray[k]->GetTransform().Position();
            EXPECT_NEAR(position.x, slot.x, 1e-4f);
            EXPECT_NEAR(position.y, slot.y, 1e-4f);
            EXPECT_NEAR(position.z, slot.z, 1e-4f);
        }
        // e is 0.7495. The first tray object has this scale in x and a further factor of 0.44 in
        // y, which gives about 0.3298.
        const float e = 0.75f - 0.0005f * 1.0f;
        EXPECT_NEAR(inTray[0]->GetTransform().LocalScale().y, 0.44f * e, 1e-5f);
        EXPECT_NEAR(inTray[0]->GetTransform().LocalScale().x, e, 1e-5f);
    }
}

// A save of level 9 (48 triples, 240 s) that restores: one triple of kind 0 left, two stars.
Json SavedLevel9() {
    // An objectCount of 2 with one tray entry describes a level of which one triple is matched,
    // kind 1, and one is left, kind 0.
    Json document = Json::parse(R"({"remainTime":50,"maxTime":240,"starCount":2,"objectCount":2,"dragableObjs":[],)"
                                R"("collectedObjects":[{"index":1}]})");
    for (int i = 0; i < 3; ++i) {
        document["dragableObjs"].push_back(
            {{"posx", -1.0 + i}, {"posy", 0.5}, {"posz", 0}, {"rotx", 0}, {"roty", 0}, {"rotz", 0}, {"index", 0}});
    }
    return document;
}

// Each case damages one field of a good save. Reading must neither throw nor give up the save, but
// replace that field and report it once.
TEST(SaveLoadManagerTest, MistypedFieldsReadAsTheirDefaultsWithAWarningNamingThem) {
    struct Case {
        const char* field;
        std::function<void(Json&)> damage;
        std::function<bool(const SavedLevel&)> readsDefault;
    };
    const Case cases[] = {
        {"remainTime", [](Json& d) { d["remainTime"] = "50"; }, [](const SavedLevel& l) { return l.remainTime == 0.0f; }},
        {"maxTime", [](Json& d) { d["maxTime"] = 1e39; }, [](const SavedLevel& l) { return l.maxTime == 0.0f; }},
        {"objectCount", [](Json& d) { d["objectCount"] = 1e300; }, [](const SavedLevel& l) { return l.objectCount == 0; }},
        {"starCount", [](Json& d) { d["starCount"] = 2.5; }, [](const SavedLevel& l) { return l.starCount == 0; }},
        {"index", [](Json& d) { d["dragableObjs"][1]["index"] = -1e300; },
         [](const SavedLevel& l) { return l.dragableObjs[1].index == 0; }},
        {"posx", [](Json& d) { d["dragableObjs"][2]["posx"] = Json::array(); },
         [](const SavedLevel& l) { return l.dragableObjs[2].position.x == 0.0f; }},
        {"dragableObjs", [](Json& d) { d["dragableObjs"].push_back(5); },
         [](const SavedLevel& l) { return l.dragableObjs.size() == 3; }},
        {"collectedObjects", [](Json& d) { d["collectedObjects"] = {{"index", 1}}; },
         [](const SavedLevel& l) { return l.collectedObjects.empty(); }},
        {"index", [](Json& d) { d["collectedObjects"][0]["index"] = "1"; },
         [](const SavedLevel& l) { return l.collectedObjects == std::vector<int>{0}; }},
    };
    for (const Case& c : cases) {
        Json document = SavedLevel9();
        c.damage(document);
        // Follows the damage, so a failure message shows the document that was really read.
        SCOPED_TRACE(document.dump());
        test::LogCapture log;
        // Declared outside the macro because the statement inside EXPECT_NO_THROW has a scope of
        // its own.
        std::optional<SavedLevel> level;
        EXPECT_NO_THROW(level = SaveLoadManager::FromJson(document));
        ASSERT_TRUE(level);
        EXPECT_TRUE(c.readsDefault(*level));
        const std::vector<std::string> warnings = log.Lines(engine::LogLevel::Warning);
        // Exactly one warning: the damaged field is named, and the readable ones cause no noise.
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_NE(warnings[0].find("in-level save"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.field), std::string::npos) << warnings[0];
        // The fields that were readable still are.
        EXPECT_EQ(level->dragableObjs[0], (SavedObject{{-1.0f, 0.5f, 0.0f}, {}, 0}));
    }
}

// A save that holds more than its level can (a clock that would never count down after the
// clear, thousands of objects, counts at the limit of an int) is not restored: the level starts
// afresh and the save is gone.
TEST(SaveLoadManagerTest, ASaveBeyondWhatItsLevelCanHoldIsDiscardedAndTheLevelStartsAfresh) {
    const float levelTime = LevelManager::GetTimeByLevel(9);
    // For level 9 these are 48 triples. The limit in the table comes from the level, so the test
    // follows a change of the level data.
    const int triples = LevelManager::GetObjectCountByLevel(9);
    // A continue and the extra-time pre-booster each give a minute.
    const float longest = levelTime + GameManager::CONTINUE_TIME + GameManager::PREBOOSTER_TIME;
    // Builds a list of any length with kinds going round 0, 1, 2. The rotations are left out, so
    // the list relies on their defaults.
    auto objects = [](int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back({{"posx", 0}, {"posy", 0.5}, {"posz", 0}, {"index", i % 3}});
        return list;
    };
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        bool restored;
    };
    const Case cases[] = {
        {"a save that fits", [](Json&) {}, true},
        {"the longest clock a level can have", [longest](Json& d) { d["remainTime"] = longest; }, true},
        {"a clock beyond it", [longest](Json& d) { d["remainTime"] = longest + 1.0f; }, false},
        {"ten million seconds", [](Json& d) { d["remainTime"] = 1e7; }, false},
        {"a negative clock", [](Json& d) { d["remainTime"] = -5; }, false},
        {"a full time beyond the level's", [](Json& d) { d["maxTime"] = 1e7; }, false},
        {"every triple of the level", [triples](Json& d) { d["objectCount"] = triples; }, true},
        {"more triples than the level has", [triples](Json& d) { d["objectCount"] = triples + 1; }, false},
        {"no triples", [](Json& d) { d["objectCount"] = 0; }, false},
        {"a negative triple count", [](Json& d) { d["objectCount"] = -4; }, false},
        {"more objects than the triples make", [objects](Json& d) { d["dragableObjs"] = objects(7); }, false},
        {"thirty thousand objects", [objects, triples](Json& d) {
             d["objectCount"] = triples;
             d["dragableObjs"] = objects(30000);
         }, false},
        {"more in the tray than triples", [](Json& d) { d["collectedObjects"] = Json::parse(R"([{"index":0},{"index":1},{"index":1}])"); },
         false},
        {"a kind beyond the triples", [](Json& d) { d["dragableObjs"][0]["index"] = 2; }, false},
        {"a negative kind", [](Json& d) { d["dragableObjs"][0]["index"] = -1; }, false},
        {"the largest kind an int holds", [](Json& d) { d["dragableObjs"][0]["index"] = 2147483647; }, false},
        {"a tray kind beyond the triples", [](Json& d) { d["collectedObjects"][0]["index"] = 2147483647; }, false},
        {"every star two triples can earn", [](Json& d) { d["starCount"] = 3; }, true},
        {"more stars than that", [](Json& d) { d["starCount"] = 4; }, false},
        {"the most stars an int holds", [](Json& d) { d["starCount"] = 2147483647; }, false},
        {"negative stars", [](Json& d) { d["starCount"] = -1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAreaRig rig;
        // The limits belong to the current level, so the level has to be set before the play click
        // judges the save.
        GameData::SetCurrentLevel(9);
        Json document = SavedLevel9();
        c.change(document);
        GameData::SaveGame(document.dump());
        // Begins just before the click, so the counts below cover only what judging the save and
        // starting the level report.
        test::LogCapture log;

        rig.level->OnPlayClicked();

        EXPECT_TRUE(rig.level->IsStarted());
        if (c.restored) {
            EXPECT_FALSE(rig.selection->IsSpawning());
            EXPECT_EQ(rig.selection->DragableObjects().size(), document["dragableObjs"].size());
            EXPECT_FLOAT_EQ(rig.clock->RemainTime(), document["remainTime"].get<float>());
            // A good save must come back silently, including the ones exactly at a limit.
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << ::testing::PrintToString(log.Lines(engine::LogLevel::Warning));
            continue;
        }
        // No time has passed since the click, so a fresh level is still in its spawn sequence and
        // has no objects yet. A partly restored save would show some here.
        EXPECT_TRUE(rig.selection->IsSpawning()) << "a new level is spawning";
        EXPECT_TRUE(rig.selection->DragableObjects().empty());
        EXPECT_FLOAT_EQ(rig.clock->RemainTime(), levelTime) << "on the level's own clock";
        // Several rows store another count, so this also proves that nothing of the refused save
        // has leaked into the new level.
        EXPECT_EQ(rig.level->ObjectCount(), triples);
        EXPECT_FALSE(GameData::HasSaveGame());
        // One refused save gives one warning, however many of its entries are out of range.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << ::testing::PrintToString(log.Lines(engine::LogLevel::Warning));
    }
}

}  // namespace
