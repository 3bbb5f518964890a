// The chosen-object tray: slot layout per screen and level size, the flight into a slot and
// the two ways of emptying it.
#include "game/gameplay/CardListManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PieceTestKit.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/WallManager.h"

namespace {

using engine::Vector3;

// The width over height of a 1080x1920 screen, 1080 / 1920 = 0.5625, on which Ratio gives 1.
constexpr float REFERENCE_ASPECT = 0.5625f;

// Taller screens come out below 1 and wider ones above it: 1080x2340 gives about 0.82 and
// 1536x2048 about 1.33. The result is not capped here, unlike the tray's own RatioScale.
float Ratio(int width, int height) { return static_cast<float>(width) / static_cast<float>(height) / REFERENCE_ASPECT; }

bool CastsShadows(const DragableObject& piece) {
    return piece.GetGameObject().GetComponent<engine::MeshRenderer>()->castShadows;
}

class CardListManagerTest : public piecekit::PieceScene {
protected:
    // The screen size has to be set before UpdateOriginPoint, which works out PlayState's
    // originalPosition from it. Each call creates a further tray object, and the newest one
    // determines the shared origin.
    CardListManager& MakeTray(int width = 1080, int height = 1920) {
        engine::Screen::SetSize(width, height);
        auto& tray = engine::GameObject::Create("CardList").AddComponent<CardListManager>();
        tray.UpdateOriginPoint();
        return tray;
    }

    // A wall manager with measured bounds, registered without waking it.
    void SetWalls(float boundsZ, float ratio) {
        engine::GameObject& object = engine::GameObject::Create("Walls");
        // The object is switched off before the component is added, so the bounds and ratio
        // written below are not replaced by the wall manager's own start-up.
        object.SetActive(false);
        auto& walls = object.AddComponent<WallManager>();
        walls.screenBounds = {3.0f, 0.0f, boundsZ};
        walls.ratioScale = ratio;
        WallManager::instance(&walls);
    }

    // Tray pieces as they sit after landing.
    std::vector<DragableObject*> Landed(CardListManager& tray, int count) {
        std::vector<DragableObject*> pieces;
        for (int k = 0; k < count; ++k) {
            // The slots are laid out as for a level of 48 triples, where neighbours lie 0.10625
            // apart on the reference screen.
            DragableObject& piece = Spawn(0, tray.SlotPosition(k, 48));
            piece.GetTransform().SetEulerAngles(CardListManager::cardRotation);
            piece.GetTransform().SetLocalScale(CardListManager::SlotScale(k));
            piece.GetGameObject().GetComponent<engine::MeshRenderer>()->castShadows = false;
            pieces.push_back(&piece);
        }
        // The list is replaced directly instead of through Add, so no flight starts and
        // numPlayingEffect stays untouched. Pieces added to the tray earlier would drop out of the
        // list, so flights are to be added after this.
        tray.DragableObjects() = pieces;
        return pieces;
    }
};

TEST_F(CardListManagerTest, EachSlotSitsOneStepLeftSlightlyHigherAndNearer) {
    struct Case {
        int width;
        int height;
        int triples;
        float step;
    };
    // About 0.82, so on the tall screen the step for 48 triples shrinks from 0.10625 to roughly
    // 0.087.
    const float narrow = Ratio(1080, 2340);
    // The expected steps fit 5.1 divided by the number of triples, with 20 as the smallest
    // divisor: 5.1 / 48 = 0.10625 and 5.1 / 30 = 0.17, while 10 and 20 triples both give 0.255.
    // The 1536x2048 case keeps the reference step because the ratio is capped at 1.
    const std::vector<Case> cases{
        {1080, 1920, 48, 0.10625f},
        {1080, 1920, 10, 0.255f},
        {1080, 1920, 20, 0.255f},
        {1080, 1920, 30, 0.17f},
        {1080, 2340, 48, 0.10625f * narrow},
        {1536, 2048, 48, 0.10625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.triples));
        CardListManager& tray = MakeTray(c.width, c.height);
        float r = tray.RatioScale();
        for (int k : {0, 1, 7, 40}) {
            Vector3 here = tray.SlotPosition(k, c.triples);
            Vector3 next = tray.SlotPosition(k + 1, c.triples);
            EXPECT_NEAR(here.x - next.x, c.step, 1e-5f);
            EXPECT_NEAR(next.y - here.y, 0.001f, 1e-6f);
            EXPECT_NEAR(here.z - next.z, 0.0006f * r, 1e-6f);
        }
        // Slot 0 is the origin itself, exactly and for every level size in the table, so only the
        // later slots depend on the number of triples.
        EXPECT_EQ(tray.SlotPosition(0, c.triples), PlayState::values.originalPosition);
    }
}

TEST_F(CardListManagerTest, TheOriginFollowsTheScreenAndTheSafeArea) {
    struct Case {
        const char* name;
        int width;
        int height;
        int safeTop;
        float wallRatio;
        float z;
    };
    // Only the screen that is both tall and notched moves the origin, from 4.2 to 3.8. The cases
    // next to it have just one of the two traits and keep 4.2.
    const std::vector<Case> cases{
        {"9:16", 1080, 1920, 0, 1.0f, 4.2f},
        {"wide", 1536, 2048, 0, 1.0f, 4.2f},
        {"tall without a notch", 1080, 2340, 0, 0.82f, 4.2f},
        {"tall with a notch", 1080, 2340, 90, 0.82f, 3.8f},
        {"notch on a wide screen", 1536, 2048, 90, 1.0f, 4.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSafeAreaInsets(c.safeTop, 0);
        // The walls are registered before the tray is made, since MakeTray computes the origin
        // straight away.
        SetWalls(8.0f, c.wallRatio);
        CardListManager& tray = MakeTray(c.width, c.height);
        float ratio = Ratio(c.width, c.height);
        EXPECT_NEAR(PlayState::values.originalPosition.x, 2.8f * ratio, 1e-5f) << "from the uncapped ratio";
        EXPECT_FLOAT_EQ(PlayState::values.originalPosition.y, 5.0f);
        EXPECT_NEAR(PlayState::values.originalPosition.z, c.z, 1e-5f);
        // On 1536x2048 the two ratios part: the origin's x uses 1.33 and lies at about 3.73, while
        // RatioScale stops at 1.
        EXPECT_FLOAT_EQ(tray.RatioScale(), std::min(ratio, 1.0f));
        EXPECT_TRUE(tray.DragableObjects().empty());
    }
}

TEST_F(CardListManagerTest, SlotsShrinkSlowlyAndAreFlattened) {
    for (int k : {0, 1, 100}) {
        // Slot 100 has the scale 0.75 - 0.005 = 0.745, and its height is 0.44 of that, about
        // 0.328.
        float s = 0.75f - 0.00005f * static_cast<float>(k);
        Vector3 scale = CardListManager::SlotScale(k);
        EXPECT_FLOAT_EQ(scale.x, s);
        EXPECT_FLOAT_EQ(scale.y, 0.44f * s);
        EXPECT_FLOAT_EQ(scale.z, s);
    }
}

TEST_F(CardListManagerTest, AFlightPausesAboveTheTrayAndLandsInItsSlotBeforeItCountsAsDone) {
    CardListManager& tray = MakeTray();
    DragableObject& first = Spawn(0, {1.0f, 2.6f, 0.0f});
    DragableObject& second = Spawn(1, {-1.0f, 2.6f, 0.0f});
    Vector3 origin = PlayState::values.originalPosition;

    // Add does not raise the count of running effects, so the test does it before each call, and
    // each landing takes one off again. Without this the counts checked below would not match the
    // flights in the air.
    PlayState::values.numPlayingEffect = 1;
    tray.Add(&first);
    EXPECT_FALSE(CastsShadows(first));
    harness_.StepSeconds(0.1);
    PlayState::values.numPlayingEffect += 1;
    tray.Add(&second);
    ASSERT_EQ(tray.DragableObjects(), (std::vector<DragableObject*>{&first, &second}));

    // First leg done at 0.15 s; the second waits 0.35 s before it starts.
    harness_.StepSeconds(0.15);
    // The stop between the two legs lies across the board from the tray: with the origin's x at
    // 2.8 on this screen, the pause is at 0.6 - 2.8 = -2.2.
    Vector3 pause{0.6f - origin.x, origin.y + 1.8f, origin.z - 0.9f};
    EXPECT_LT(Vector3::Distance(first.GetTransform().Position(), pause), 1e-4f);
    EXPECT_EQ(GameManager::NumPlayingEffect(), 2);

    // This brings the time to 0.67 s since the first Add. The first piece has landed, but the
    // second set off 0.1 s later and is not due until 0.75 s.
    harness_.StepSeconds(0.42);
    EXPECT_EQ(GameManager::NumPlayingEffect(), 1) << "the first landed at 0.65 s";
    EXPECT_LT(Vector3::Distance(first.GetTransform().Position(), tray.SlotPosition(0, 0)), 1e-4f);

    harness_.StepSeconds(0.1);
    EXPECT_EQ(GameManager::NumPlayingEffect(), 0) << "the star count-down may start now";
    // The count falls to zero at the landing, while the bounce is still changing the scale. The
    // extra time lets it settle before the final pose is compared.
    harness_.StepSeconds(0.2);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        const engine::Transform& transform = tray.DragableObjects()[static_cast<std::size_t>(k)]->GetTransform();
        EXPECT_LT(Vector3::Distance(transform.Position(), tray.SlotPosition(k, 0)), 1e-4f);
        EXPECT_LT(
            engine::Quaternion::Angle(transform.Rotation(), engine::Quaternion::Euler(CardListManager::cardRotation)),
            0.1f);
        EXPECT_LT(Vector3::Distance(transform.LocalScale(), CardListManager::SlotScale(k)), 1e-4f)
            << "the landing bounce settles on the slot scale";
    }
}

TEST_F(CardListManagerTest, GoingHomeEmptiesTheTrayAtOnceAndSilently) {
    AddSounds({"Short_Whoosh_9"});
    CardListManager& tray = MakeTray();
    std::vector<DragableObject*> pieces = Landed(tray, 3);
    DragableObject& flying = Spawn(2, {0.0f, 2.6f, 0.0f});
    PlayState::values.numPlayingEffect = 1;
    tray.Add(&flying);
    // One frame gets the flight under way, so the piece is caught between its start and its slot.
    harness_.Step();
    Vector3 cutShort = flying.GetTransform().Position();

    tray.ClearList(true);
    EXPECT_TRUE(tray.DragableObjects().empty());
    EXPECT_TRUE(Effects("Short_Whoosh_9").empty());
    EXPECT_EQ(GameManager::NumPlayingEffect(), 0) << "a flight cut short no longer counts";
    pieces.push_back(&flying);
    // Landed pieces and the interrupted one must go back to the pool in the same state: upright,
    // at their original scale and casting shadows again, which undoes what the tray changed on
    // them.
    for (const DragableObject* piece : pieces) {
        EXPECT_TRUE(InPool(*piece));
        EXPECT_LT(engine::Quaternion::Angle(piece->GetTransform().Rotation(), engine::Quaternion::Identity()), 1e-3f);
        EXPECT_EQ(piece->GetTransform().LocalScale(), piece->OriginScale());
        EXPECT_TRUE(CastsShadows(*piece));
    }
    // A full flight takes 0.65 s, so one still running would have moved the piece within this
    // second.
    harness_.StepSeconds(1.0);
    EXPECT_EQ(flying.GetTransform().Position(), cutShort) << "its flight stopped";
}

TEST_F(CardListManagerTest, ANewLevelWhooshesAndSlidesTheTrayOffOneAfterTheOther) {
    AddSounds({"Short_Whoosh_9"});
    CardListManager& tray = MakeTray();
    std::vector<DragableObject*> pieces = Landed(tray, 6);
    // Taken before clearing, because the slide moves the pieces and the list is already empty when
    // ClearList returns.
    float startX = pieces[0]->GetTransform().Position().x;

    tray.ClearList(false);
    ASSERT_EQ(Effects("Short_Whoosh_9").size(), 1u);
    EXPECT_FLOAT_EQ(Effects("Short_Whoosh_9")[0]->volume, 0.5f);
    EXPECT_FLOAT_EQ(Effects("Short_Whoosh_9")[0]->pitch, 0.7f);
    EXPECT_TRUE(tray.DragableObjects().empty());
    // The list is emptied at once, but the pieces enter the pool only when their slides end. An
    // empty tray therefore does not mean that its pieces are free for reuse.
    for (const DragableObject* piece : pieces) EXPECT_FALSE(InPool(*piece));

    // 0.2 s slides, each 0.01 s after the one before: at 13 frames the first is back in the
    // pool and the last (due at 0.25 s) still sliding.
    harness_.Step(13);
    EXPECT_TRUE(InPool(*pieces[0]));
    // The slide carries a piece 4 units to the right, and returning it to the pool leaves its
    // position there.
    EXPECT_NEAR(pieces[0]->GetTransform().Position().x, startX + 4.0f, 1e-4f);
    EXPECT_FALSE(InPool(*pieces[5]));
    // The sixth piece starts 5 x 0.01 = 0.05 s after the first, and these frames take it past its
    // end at 0.25 s.
    harness_.Step(3);
    for (const DragableObject* piece : pieces) EXPECT_TRUE(InPool(*piece));
    EXPECT_TRUE(CastsShadows(*pieces[5]));

    tray.ClearList(false);
    // The one effect still listed is from the first clear, so a second whoosh would make it two.
    EXPECT_EQ(Effects("Short_Whoosh_9").size(), 1u) << "an empty tray clears silently";
}

}  // namespace
