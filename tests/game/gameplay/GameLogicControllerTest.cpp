// Selection and matching: what taps select, what a match does to the play area and the level,
// the kinds a level is filled with, and when an advertisement break interrupts play.
#include "game/gameplay/GameLogicController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdsLimiter.h"
#include "game/data/GameData.h"
#include "game/gameplay/DragableObject.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayAreaRig.h"
#include "game/gameplay/TutorialManager.h"
#include "game/services/FirebaseRemoteConfigMgr.h"
#include "game/screens/StateAdbreak.h"
#include "game/services/RecordingAnalytics.h"

namespace {

using playarea::PlayAreaRig;
using playarea::RigOptions;
using Names = std::vector<std::string>;
using Triples = std::vector<std::vector<DragableObject*>>;

// "A0" is the first object of kind 0, "C2" the third of kind 2; anything else taps the floor.
DragableObject* Named(const Triples& triples, const std::string& name) {
    // "floor" fails the length test and gives null, which the tap loop takes as a tap beside the
    // objects.
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'Z') return nullptr;
    const auto kind = static_cast<std::size_t>(name[0] - 'A');
    // The digit is not checked here. A character below '0' wraps to a huge unsigned value, which
    // the bounds test on the next line rejects, so a bad name gives null instead of a read outside
    // the row.
    const auto i = static_cast<std::size_t>(name[1] - '0');
    return kind < triples.size() && i < triples[kind].size() ? triples[kind][i] : nullptr;
}

// The inverse of Named. It keeps the order of the given list, so the comparisons also check the
// order of selection. An object that belongs to no triple adds no name.
Names NamesOf(const Triples& triples, const std::vector<DragableObject*>& objects) {
    Names names;
    for (const DragableObject* object : objects) {
        for (std::size_t kind = 0; kind < triples.size(); ++kind) {
            const auto& row = triples[kind];
            const auto found = std::find(row.begin(), row.end(), object);
            if (found == row.end()) continue;
            names.push_back(std::string(1, static_cast<char>('A' + kind)) + std::to_string(found - row.begin()));
        }
    }
    return names;
}

// Counts the entries of one sink only, so an event that is recorded for several sinks is not
// counted more than once.
int CountEvents(const brimvale_test::AnalyticsRig& analytics, const std::string& name) {
    return static_cast<int>(std::count_if(analytics.events.begin(), analytics.events.end(),
                                          [&name](const auto& event) { return event.sink == "first" && event.name == name; }));
}

TEST(GameLogicControllerTest, TapsSelectOneKindAndAThirdOfTheKindMatches) {
    struct Case {
        const char* what;
        Names taps;
        Names selected;
        int leftInPlay;
    };
    // Nine objects are placed each time, and only a match lowers the count, to six. In the first
    // case the tap on B0 drops both A's from the selection without taking them out of play.
    const Case cases[] = {
        {"A, A, B leaves B", {"A0", "A1", "B0"}, {"B0"}, 9},
        {"a selected object tapped again is deselected", {"A0", "A1", "A0"}, {"A1"}, 9},
        {"a tap on the floor changes nothing", {"A0", "floor"}, {"A0"}, 9},
        {"A, A, A matches at the tap", {"A0", "A2", "A1"}, {}, 6},
        {"after a match the next tap starts afresh", {"A0", "A1", "A2", "C1"}, {"C1"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, so no selection or match carries over into the next one.
        PlayAreaRig rig;
        const Triples triples = rig.PlaceTriples(3);
        rig.Ready(3);
        for (const std::string& tap : c.taps) {
            if (DragableObject* object = Named(triples, tap)) {
                rig.Tap(*object);
            } else {
                // The point on the floor is converted to screen coordinates, so this tap takes the
                // same kind of input as a real one but meets no object.
                rig.TapAt(rig.ScreenPointOf({6.0f, 0.0f, 6.0f}));
            }
        }
        EXPECT_EQ(NamesOf(triples, rig.selection->ChosenObjects()), c.selected);
        EXPECT_EQ(static_cast<int>(rig.selection->DragableObjects().size()), c.leftInPlay);
        EXPECT_EQ(rig.selection->PairCount(), c.leftInPlay / 3) << "recounted as the triple leaves";
        // The press has to be over after the last tap, whether it selected, deselected, matched or
        // hit nothing.
        EXPECT_FALSE(rig.selection->MouseState());
    }
}

TEST(GameLogicControllerTest, DuringTheTutorialOnlyTheFirstKindCanBeSelected) {
    PlayAreaRig rig;
    auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<TutorialManager>();
    const Triples triples = rig.PlaceTriples(2);
    rig.Ready(0);
    tutorial.SetIsStartTutorial(true);

    // Refused while nothing is selected. The later tap on kind 1 comes with A0 already chosen,
    // where outside the tutorial it would have replaced A0.
    rig.Tap(*triples[1][0]);
    EXPECT_TRUE(rig.selection->ChosenObjects().empty()) << "kind 1 is refused";
    rig.Tap(*triples[0][0]);
    rig.Tap(*triples[1][1]);
    EXPECT_EQ(NamesOf(triples, rig.selection->ChosenObjects()), (Names{"A0"})) << "a refused tap keeps the selection";
    rig.Tap(*triples[0][1]);
    rig.Tap(*triples[0][2]);
    EXPECT_FALSE(tutorial.IsStartTutorial()) << "the first match ends the tutorial mode";
    // Six objects less the matched three: the tutorial's match removes its triple from play like
    // any other.
    EXPECT_EQ(rig.selection->DragableObjects().size(), 3u);
}

TEST(GameLogicControllerTest, MatchedTripleMeetsAboveItsMiddleAndReturnsToThePool) {
    for (const bool collection : {true, false}) {
        SCOPED_TRACE(collection ? "tray collection on" : "tray collection off");
        PlayAreaRig rig;
        FirebaseRemoteConfigMgr::values.enableCollection = collection;
        const Triples triples = rig.PlaceTriples(3);
        rig.Ready(3);
        for (DragableObject* object : triples[1]) rig.Tap(*object);
        // The mean position is taken before the half second of flight and is the expected meeting
        // point in x and z. The height is a fixed 2.6 whatever the starting heights.
        engine::Vector3 middle;
        for (const DragableObject* object : triples[1]) middle += object->GetTransform().Position() / 3.0f;

        // The triple leaves the list of objects in play as soon as it is matched, not when its
        // flight ends, so it cannot be picked again on the way.
        for (const DragableObject* object : triples[1]) EXPECT_FALSE(rig.InPlay(object));
        // The count is one per triple, not one per object, and stays 0 when the collection is off.
        EXPECT_EQ(GameManager::NumPlayingEffect(), collection ? 1 : 0) << "one flight to the tray is counted";
        EXPECT_FALSE(rig.level->IsComplete());

        rig.StepSeconds(0.5);
        for (const DragableObject* object : triples[1]) {
            // The positions can still be read after the flight because the objects go back to the
            // pool and are not destroyed.
            const engine::Vector3 position = object->GetTransform().Position();
            EXPECT_NEAR(position.x, middle.x, 0.01f);
            EXPECT_NEAR(position.y, 2.6f, 0.01f);
            EXPECT_NEAR(position.z, middle.z, 0.01f);
        }
        // No tray in this scene: the flight that would have landed there is not left counted.
        EXPECT_EQ(GameManager::NumPlayingEffect(), 0);
        for (const DragableObject* object : triples[1]) EXPECT_FALSE(object->GetGameObject().ActiveSelf());
        // Two of the three triples are left, so the end of the flight must not complete the level.
        EXPECT_EQ(rig.selection->PairCount(), 2);
        EXPECT_FALSE(rig.level->IsComplete());
    }
}

TEST(GameLogicControllerTest, ClearIsReportedOnceWhenTwoMatchesEndInOneFrame) {
    PlayAreaRig rig;
    brimvale_test::AnalyticsRig analytics;
    GameData::SetCurrentLevel(6);
    const Triples triples = rig.PlaceTriples(2);
    rig.Ready(6);
    // A save is planted first, so the later check proves that the clear deletes it and not just
    // that none was made.
    GameData::SaveGame("{\"objectCount\":2}");

    for (const auto& triple : triples) {
        // Skips the taps, which would spread the matches over several frames. ChosenObjects is
        // overwritten on the next pass, so this works only if MatchObjects takes its triple before
        // it first waits.
        rig.selection->ChosenObjects() = triple;
        rig.selection->StartCoroutine(rig.selection->MatchObjects(false));
    }
    // Checked before any frame has run: the pair count falls when the match starts, while the
    // flights are still to come.
    EXPECT_EQ(rig.selection->PairCount(), 0) << "nothing left to play for: the clock stops";
    // Not complete after 0.3 s, complete after 0.6 s: the clear falls between the two, when the
    // flights are over.
    rig.StepSeconds(0.3);
    EXPECT_FALSE(rig.level->IsComplete()) << "the clear waits for the flights";

    rig.StepSeconds(0.3);
    EXPECT_TRUE(rig.level->IsComplete());
    EXPECT_TRUE(rig.level->DisableTouch());
    EXPECT_FALSE(GameData::HasSaveGame());
    // Both matches end with nothing left in play, so each could report a clear. A second one would
    // raise the level to 8 and double the events below.
    EXPECT_EQ(GameData::GetCurrentLevel(), 7) << "one clear, one level";
    EXPECT_EQ(CountEvents(analytics, "Clear"), 1);
    EXPECT_EQ(CountEvents(analytics, "level_end"), 1);
}

TEST(GameLogicControllerTest, NoClearAfterTimeUp) {
    PlayAreaRig rig;
    GameData::SetCurrentLevel(6);
    const Triples triples = rig.PlaceTriples(1);
    rig.Ready(6);
    for (DragableObject* object : triples[0]) rig.Tap(*object);
    // Time runs out after the last match but before its flight ends, so the clear has to look at
    // the clock when the flight is over, not when the match was made.
    rig.clock->isTimeUp = true;
    rig.StepSeconds(0.5);
    EXPECT_FALSE(rig.level->IsComplete());
    EXPECT_EQ(GameData::GetCurrentLevel(), 6);
}

// The templates each kind of a filled level was made from ("kind3" for the regular template 3).
std::map<int, std::multiset<std::string>> TemplatesByKind(const std::vector<DragableObject*>& objects) {
    // A multiset keeps repeats, so the result shows how many objects each kind has as well as
    // their templates. Three objects of kind 0 named "kind7(Clone)" give {0, {kind7, kind7,
    // kind7}}.
    std::map<int, std::multiset<std::string>> byKind;
    for (const DragableObject* object : objects) {
        std::string name = object->GetGameObject().Name();
        // If the suffix is absent, find returns npos and substr keeps the whole name.
        name = name.substr(0, name.find("(Clone)"));
        byKind[object->Index()].insert(name);
    }
    return byKind;
}

// The expected templates of a kind that is dealt once, or twice, as full triples.
std::multiset<std::string> Three(const std::string& name) { return {name, name, name}; }
std::multiset<std::string> Six(const std::string& name) { return {name, name, name, name, name, name}; }

TEST(GameLogicControllerTest, KindsFollowTheStartIndexAndPendingKindsLead) {
    struct Case {
        const char* what;
        int kinds;
        int pendingKinds;
        int triples;
        int startIndex;
        std::map<int, std::multiset<std::string>> expected;
    };
    // Kind numbers count from 0 in the order of use, whatever the template. With 8 kinds and 10
    // triples, the last two triples go back to kinds 0 and 1. With five pending kinds and one
    // regular, ten triples deal the first four twice: 4 * 6 + 2 * 3 = 30 objects. Starting at 3 of
    // 4, the next template is (3 + 1) % 4 = 0.
    const Case cases[] = {
        {"ten kinds of forty from the start index",
         40, 0, 10, 7,
         {{0, Three("kind7")}, {1, Three("kind8")}, {2, Three("kind9")}, {3, Three("kind10")}, {4, Three("kind11")},
          {5, Three("kind12")}, {6, Three("kind13")}, {7, Three("kind14")}, {8, Three("kind15")}, {9, Three("kind16")}}},
        {"eight kinds for ten triples: the first two come twice",
         8, 0, 10, 0,
         {{0, Six("kind0")}, {1, Six("kind1")}, {2, Three("kind2")}, {3, Three("kind3")}, {4, Three("kind4")},
          {5, Three("kind5")}, {6, Three("kind6")}, {7, Three("kind7")}}},
        {"a pending pack of five leads, then the regular list from the start index",
         6, 5, 10, 2,
         {{0, Six("new0")}, {1, Six("new1")}, {2, Six("new2")}, {3, Six("new3")}, {4, Three("new4")},
          {5, Three("kind2")}}},
        {"the start index wraps round the catalogue",
         4, 0, 3, 3,
         {{0, Three("kind3")}, {1, Three("kind0")}, {2, Three("kind1")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAreaRig rig(RigOptions{.kinds = c.kinds});
        // The pending pack is registered before it is named as pending, and both happen before the
        // spawn builds its list of kinds.
        if (c.pendingKinds > 0) {
            rig.AddPack("Fresh", "new", c.pendingKinds);
            rig.loader->SetPendingPack("Fresh");
        }
        rig.Ready(1);
        rig.level->StartCoroutine(rig.selection->SpawnDragableObject(c.triples, c.startIndex));
        // The flag has to be up as soon as the coroutine starts. Otherwise the wait below would
        // end at once and the checks would read an unfinished list.
        EXPECT_TRUE(rig.selection->IsSpawning());
        ASSERT_TRUE(rig.Harness().RunUntil([&] { return !rig.selection->IsSpawning(); }, 10.0));
        EXPECT_EQ(TemplatesByKind(rig.selection->DragableObjects()), c.expected);
        EXPECT_EQ(rig.selection->PairCount(), c.triples);
    }
}

TEST(GameLogicControllerTest, RepeatedKindsKeepWholeTriplesOfOneTemplate) {
    PlayAreaRig rig(RigOptions{.kinds = 40});
    FirebaseRemoteConfigMgr::values.enableRepeatObject = true;
    FirebaseRemoteConfigMgr::values.loopObjectInLevel = 3;
    // Level 200 repeats a kind one time in five.
    rig.Ready(200);
    constexpr int TRIPLES = 30;
    // Thirty triples from template 4 reach template 33 at most, so the forty kinds never wrap and
    // the expected name is simply kind + START.
    constexpr int START = 4;
    rig.level->StartCoroutine(rig.selection->SpawnDragableObject(TRIPLES, START));
    ASSERT_TRUE(rig.Harness().RunUntil([&] { return !rig.selection->IsSpawning(); }, 10.0));

    const auto byKind = TemplatesByKind(rig.selection->DragableObjects());
    int triples = 0;
    int expectedKind = 0;
    for (const auto& [kind, names] : byKind) {
        // The map is walked in ascending order, so counting along with it proves that the numbers
        // start at 0 and have no gaps, even though repeats use fewer kinds than triples.
        EXPECT_EQ(kind, expectedKind++) << "kinds are consecutive";
        EXPECT_EQ(names.size() % 3, 0u);
        // Twelve objects at most: the first triple of a kind and up to three repeats, as set by
        // loopObjectInLevel.
        EXPECT_LE(names.size(), 3u * 4u) << "at most three repeats";
        const std::string expectedName = "kind" + std::to_string(kind + START);
        // The expected name occurs as often as there are names, so no other template is mixed into
        // the kind.
        EXPECT_EQ(names.count(expectedName), names.size()) << "one template per kind";
        triples += static_cast<int>(names.size()) / 3;
    }
    EXPECT_EQ(triples, TRIPLES);
    EXPECT_LT(byKind.size(), static_cast<std::size_t>(TRIPLES)) << "some kind was repeated";

    const auto& objects = rig.selection->DragableObjects();
    bool grouped = true;
    // In an unshuffled list every block of three would hold one kind, so a single mixed block is
    // enough to prove the shuffle. Writing the bound as i + 2 < size avoids an unsigned underflow
    // for a short list.
    for (std::size_t i = 0; i + 2 < objects.size(); i += 3) {
        grouped = grouped && objects[i]->Index() == objects[i + 1]->Index() && objects[i]->Index() == objects[i + 2]->Index();
    }
    EXPECT_FALSE(grouped) << "the list is shuffled when kinds repeat";
}

TEST(GameLogicControllerTest, AdvertisementBreakNeedsEveryCondition) {
    struct Case {
        const char* what;
        int triples;
        float clockSeconds;
        bool touchBlocked;
        bool adsRemoved;
        float adBreakTimer;
        bool adNetwork;
        bool expectBreak;
    };
    // The first row meets all the conditions and each later row changes just one, so a failure
    // points to that condition. Triples are counted before the match: 4 leave nine objects in
    // play, while 3 leave six, which is too few for a break.
    const Case cases[] = {
        {"every condition holds", 4, 100.0f, false, false, 200.0f, true, true},
        {"six objects left", 3, 100.0f, false, false, 200.0f, true, false},
        {"thirty seconds left", 4, 30.0f, false, false, 200.0f, true, false},
        {"touches already blocked", 4, 100.0f, true, false, 200.0f, true, false},
        {"ads removed", 4, 100.0f, false, true, 200.0f, true, false},
        {"the break timer has not run out", 4, 100.0f, false, false, 0.0f, true, false},
        {"no interstitial to show", 4, 100.0f, false, false, 200.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAreaRig rig(RigOptions{.adNetwork = c.adNetwork});
        rig.AddPopup("StateAdbreak");
        if (c.adsRemoved) GameData::OnRemoveAds();
        const Triples triples = rig.PlaceTriples(c.triples);
        rig.Ready(5, c.clockSeconds);
        VUzizuzezo::Ads::AdsLimiter::values.TimerForNextAdBreak = c.adBreakTimer;
        // Kept the same in all the cases, so this second timer never decides the outcome. For the
        // break timer above, 200 allows a break and 0 refuses it.
        VUzizuzezo::Ads::AdsLimiter::values.TimerForNextInterTime = 100.0f;

        rig.selection->ChosenObjects() = triples[0];
        rig.selection->StartCoroutine(rig.selection->MatchObjects(false));
        // Set after the match has started, so the block does not prevent the match itself and is
        // seen only when the break is considered.
        rig.level->SetDisableTouch(c.touchBlocked);
        rig.StepSeconds(0.5);

        // The first case leaves a save behind, so the later ones depend on a new PlayAreaRig
        // starting without one.
        EXPECT_EQ(GameData::HasSaveGame(), c.expectBreak) << "the level is saved before the break";
        EXPECT_EQ(rig.level->DisableTouch(), c.expectBreak || c.touchBlocked) << "blocked while the break shows";
        if (!c.expectBreak) continue;
        // Calling an empty callback would throw or crash, so the test stops here if the break did
        // not register one. Calling it stands for the player coming back from the break.
        ASSERT_TRUE(StateAdbreak::values.callback);
        StateAdbreak::values.callback();
        EXPECT_FALSE(rig.level->DisableTouch()) << "the break's end gives play back";
    }
}

TEST(GameLogicControllerTest, NearTwinNeedsTheSameKindWithinATenthInXAndZ) {
    struct Case {
        const char* what;
        int otherKind;
        engine::Vector3 otherPosition;
        bool near;
    };
    // The first case is 3 units higher and still near, so height does not count. The limit is
    // exclusive: exactly 0.1 in x is already apart. The last case matches in x alone, which is not
    // enough.
    const Case cases[] = {
        {"same kind on top", 0, {0.05f, 3.0f, -0.05f}, true},
        {"another kind on top", 1, {0.0f, 1.0f, 0.0f}, false},
        {"a tenth away in x", 0, {0.1f, 0.5f, 0.0f}, false},
        {"close in x, far in z", 0, {0.0f, 0.5f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAreaRig rig;
        DragableObject& object = rig.Place(0, 0.0f, 0.0f);
        // The list holds only the object itself, with the same kind and no distance. The search
        // has to skip it, or every object would be its own twin.
        EXPECT_FALSE(GameLogicController::NearByAnotherTileWithSameIndex(object, rig.selection->DragableObjects()))
            << "an object is no twin of itself";
        DragableObject& other = rig.Place(c.otherKind, 3.0f, 3.0f);
        // Placed at a distance first, so that it joins the objects in play, then moved to the
        // exact position of the case, height included.
        other.GetTransform().SetPosition(c.otherPosition);
        EXPECT_EQ(GameLogicController::NearByAnotherTileWithSameIndex(object, rig.selection->DragableObjects()), c.near);
    }
}

}  // namespace
