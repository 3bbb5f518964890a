// A pickable object: its physics reset, the entry flight, the highlight, the release to
// physics with the wall stop, the spin, the push-away force, the rescue and the out-of-play
// states, in a walled play area.
#include "game/gameplay/DragableObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Outline.h"
#include "engine/resources/ResourceRegistry.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/AudioTestSupport.h"
#include "game/audio/VibrateManager.h"
#include "game/content/objects/ObjectCatalogue.h"
#include "game/content/objects/ObjectContent.h"
#include "game/content/objects/ObjectKind.h"
#include "game/gameplay/WalledFloorRig.h"
#include "game/levels/Constant.h"
#include "sdk/haptics/HapticsSdk.h"
#include "support/LogCapture.h"

namespace {

using engine::RigidbodyConstraints;
using engine::Vector3;

// Absolute tolerance for positions and scales that should match but pass through float arithmetic
// on the way. Angles get wider margins of their own, such as 0.1 degrees.
constexpr float EPS = 1e-3f;

// Leaves height out, so two points one above the other are at distance 0. The landing tests rely
// on this, because an object's height keeps changing after it arrives.
float DistanceXZ(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Degrees from a to b about the vertical axis, in (-180, 180].
float YawDelta(float a, float b) {
    // fmod keeps the sign of its first argument, so d lies strictly between -360 and 360 and one
    // correction is enough. From 350 to 10, fmod gives -340 and the second correction makes it 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // The comparison includes -180 so that a half turn has a single reading: -180 becomes 180.
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// Counts the entries listed at the moment of the call and skips null ones, so a test has to read
// it right after the action it checks.
int PopSounds() {
    return static_cast<int>(std::count_if(AudioSystem::instance.sfxs.begin(), AudioSystem::instance.sfxs.end(),
                                          [](const auto& effect) { return effect && effect->Name() == "Pop Sound"; }));
}

// Keeps the patterns in the order they were played, so a test can compare the whole list and catch
// an extra or missing impulse as well as a wrong one.
class RecordingHaptics final : public sdk::HapticsSdk {
public:
    void Play(sdk::HapticPattern pattern) override { played.push_back(pattern); }
    std::vector<sdk::HapticPattern> played;
};

class DragableObjectTest : public ::testing::Test {
protected:
    DragableObjectTest() {
        VibrateManager::SetHaptics(&haptics_);
        // A sound without a clip plays nothing and is not listed, so the pop needs its clip.
        rig_.Harness().GetEngine().Resources().Add<engine::AudioClip>("Sounds/Pop Sound", test::SilentClip("Pop Sound", 1.0));
        // Init runs after the clip is registered, so the clip is already there whenever the audio
        // system looks it up.
        AudioSystem::instance.Init();
    }
    // The manager holds a plain pointer to haptics_. The destructor body runs before the members
    // are destroyed, so the pointer is cleared while the recorder still exists.
    ~DragableObjectTest() override { VibrateManager::SetHaptics(nullptr); }

    // Members are destroyed in reverse order, so the rig outlives the recorder. Anything the rig
    // tears down then finds no haptics installed, since the destructor has already cleared them.
    walled::WalledFloorRig rig_;
    RecordingHaptics haptics_;
};

// Runs InitStep1 twice on one object, spoiling the scale, layer, collider and body in between. The
// checks then show that the second call restores each of them instead of counting on a newly made
// object.
TEST_F(DragableObjectTest, InitStep1ResetsAUsedObjectForANewLevel) {
    DragableObject& object = rig_.NewObject();
    // The object starts without a Rigidbody, so the first InitStep1 has to supply one: Rig() is
    // dereferenced a few lines further down.
    ASSERT_EQ(object.GetComponent<engine::Rigidbody>(), nullptr);
    object.InitStep1(0);
    // Left behind as a match, a magnet or going home leaves it.
    object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    object.GetGameObject().SetLayer(DragableObject::OUT_OF_PLAY_LAYER);
    object.BoxCollider()->SetIsTrigger(true);
    object.BoxCollider()->SetEnabled(false);
    object.Rig()->SetUseGravity(false);
    object.DisableRig();

    // The index differs from the first call's 0, so the Index check cannot pass on a value left
    // from before.
    object.InitStep1(4);
    engine::Rigidbody& body = *object.Rig();
    EXPECT_EQ(object.Index(), 4);
    // The first step leaves the object inactive and frozen although gravity is on. InitStep2 is
    // what activates it, as the next test checks.
    EXPECT_FALSE(object.GetGameObject().ActiveSelf());
    EXPECT_EQ(object.GetTransform().LocalScale(), object.OriginScale());
    EXPECT_EQ(object.GetGameObject().Layer(), Constant::DRAGABLE_LAYER_INDEX);
    EXPECT_EQ(object.GetGameObject().Tag(), Constant::DRAGABLE_TAG);
    EXPECT_EQ(body.Constraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_FLOAT_EQ(body.Drag(), 1.0f);
    EXPECT_FLOAT_EQ(body.AngularDrag(), 10.0f);
    EXPECT_TRUE(body.UseGravity());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(body.DetectCollisions());
    EXPECT_TRUE(object.BoxCollider()->Enabled());
    EXPECT_FALSE(object.BoxCollider()->IsTrigger());
    EXPECT_TRUE(object.BoxCollider()->Convex());
}

TEST_F(DragableObjectTest, OnlyATutorialObjectIsShownOutlined) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "regular");
        DragableObject& object = rig_.NewObject();
        object.InitStep1(0);
        // The outline is switched on and widened first, so the regular case proves that InitStep2
        // turns it off and brings the width back to 0, not merely that it was never on.
        object.Outline()->SetEnabled(true);
        object.Outline()->width = 3.0f;
        // With false as the second argument there is no entry flight: the object is active and at
        // the given position as soon as the call returns.
        object.InitStep2({1.0f, walled::RESTING_Y, 1.0f}, false, tutorial);
        EXPECT_TRUE(object.GetGameObject().ActiveSelf());
        EXPECT_EQ(object.GetTransform().Position(), (Vector3{1.0f, walled::RESTING_Y, 1.0f}));
        rig_.StepSeconds(0.15);
        EXPECT_EQ(object.Outline()->Enabled(), tutorial);
        EXPECT_FLOAT_EQ(object.Outline()->width, tutorial ? DragableObject::OUTLINE_WIDTH : 0.0f);
        if (tutorial) {
            EXPECT_EQ(object.Outline()->color, GameManager{}.Blue);
        }
    }
}

TEST_F(DragableObjectTest, ASpawnedObjectFliesInFromBelowTheScreenAndIsReleasedOnArrival) {
    struct Case {
        int idx;
        bool vibrate;
        int lightImpulses;
    };
    // The impulse depends on both the index and the flag. With vibration on, object 7 gives none
    // while 0 and 40 give one each; object 40 with vibration off gives none.
    const Case cases[] = {{0, true, 1}, {7, true, 0}, {40, true, 1}, {40, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("object " + std::to_string(c.idx));
        // The recorder is shared by all the cases, so impulses of the previous object would
        // otherwise be counted again.
        haptics_.played.clear();
        DragableObject& object = rig_.NewObject();
        object.InitStep1(0);
        // Read before InitStep2 starts the flight, so the turn measured at the end includes all of
        // the rotation made on the way in.
        const float startYaw = object.GetTransform().EulerAngles().y;
        object.InitStep2(Vector3::Zero(), true, false, c.idx, c.vibrate);
        // This vector constructor makes the given number of copies, so a count of 0 expects an
        // empty list. The impulse is checked before any frame runs: it belongs to the launch, not
        // to the landing.
        EXPECT_EQ(haptics_.played, std::vector<sdk::HapticPattern>(static_cast<std::size_t>(c.lightImpulses),
                                                                     sdk::HapticPattern::LightImpact));

        // InitStep2 does not return the landing point. It leaves it in the shared PlayState, where
        // the next spawn overwrites it, so it is copied at once.
        const Vector3 landing = PlayState::values.lastRandomPos;
        // The height rises a little with the index: 0 for object 0, about 0.109 for object 7 and
        // 0.624 for object 40. Start and landing share it.
        const float height = 0.0156f * static_cast<float>(c.idx);
        const Vector3 start = object.GetTransform().Position();
        EXPECT_NEAR(start.z, landing.z - 20.0f, EPS);
        EXPECT_NEAR(start.y, height, EPS);
        EXPECT_NEAR(landing.y, height, EPS);
        // The inset from the side walls grows with the index too, from 3.25 for object 0 to 3.302
        // for object 40. It is a range check because x is drawn at random.
        const float inset = 3.25f + 0.0013f * static_cast<float>(c.idx);
        EXPECT_GE(start.x, rig_.walls->LeftLimit() + inset);
        EXPECT_LE(start.x, rig_.walls->RightLimit() - inset);

        // Still frozen after 0.5 s, then released within the next 0.15 s: together the two checks
        // bracket the flight time between 0.5 and 0.65 s.
        rig_.StepSeconds(0.5);
        EXPECT_EQ(object.Rig()->Constraints(), RigidbodyConstraints::FreezeAll) << "frozen while flying";
        ASSERT_TRUE(rig_.Harness().RunUntil(
            [&] { return object.Rig()->Constraints() == RigidbodyConstraints::None; }, 0.15));
        EXPECT_LT(DistanceXZ(object.GetTransform().Position(), landing), EPS);
        // Read in the frame the constraints are lifted, before gravity, drag or a contact can
        // change the speed given at the release.
        EXPECT_FLOAT_EQ(object.Rig()->Velocity().y, -DragableObject::FORCE_DROP_SPEED) << "pushed down on arrival";

        rig_.StepSeconds(0.5);
        const float turned = YawDelta(startYaw, object.GetTransform().EulerAngles().y);
        // The turn has to be in the positive direction. One of more than 180 degrees would wrap in
        // YawDelta to a negative reading and fail this lower bound.
        EXPECT_GE(turned, 59.5f);
        EXPECT_LE(turned, 179.5f);
        engine::Destroy(object.GetGameObject());
    }
}

// Sets the last two landing points by hand and spawns 40 objects for each setup. The last point is
// the origin both times; the one before it is about 0.7 away or about 141 away. Only the first
// setup may forbid landing near the origin.
TEST_F(DragableObjectTest, ALandingPointIsRedrawnOnlyWhenItWouldMakeAThirdInOneSpot) {
    struct Case {
        const char* name;
        Vector3 beforeLast;
        bool spaced;
    };
    const Case cases[] = {{"the last two close together", {0.5f, 0.0f, 0.5f}, true},
                          {"the last two apart", {100.0f, 0.0f, 100.0f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        int nearLanding = 0;
        for (int i = 0; i < 40; ++i) {
            // Both points are set again on every pass, because each InitStep2 moves them on and
            // would otherwise change the setup for the next draw.
            PlayState::values.lastRandomPos = Vector3::Zero();
            PlayState::values.lastRandomPos2 = c.beforeLast;
            DragableObject& object = rig_.NewObject();
            object.InitStep1(0);
            object.InitStep2(Vector3::Zero(), true, false, i, false);
            const Vector3 landing = PlayState::values.lastRandomPos;
            // The former last point has moved into the second place, replacing the one given by
            // the case. A redraw must not shift the history twice, or this would no longer be the
            // origin.
            EXPECT_EQ(PlayState::values.lastRandomPos2, Vector3::Zero());
            if (DistanceXZ(landing, Vector3::Zero()) < 2.0f) ++nearLanding;
            // No frame is stepped in this loop, so the object is removed at once and the forty do
            // not pile up.
            engine::DestroyImmediate(object.GetGameObject());
        }
        const std::vector<std::string> lines = log.Lines(engine::LogLevel::Info);
        // The log line is the only outside sign of a redraw. The capture is created anew for each
        // case, so the counts do not mix.
        const auto redraws = std::count(lines.begin(), lines.end(), "Too close");
        if (c.spaced) {
            EXPECT_EQ(nearLanding, 0);
            EXPECT_GT(redraws, 0);
        } else {
            // Landings near the origin have to occur here. Without them, the zero in the other
            // case could simply mean that the draw never reaches that area.
            EXPECT_GT(nearLanding, 0);
            EXPECT_EQ(redraws, 0);
        }
    }
}

TEST_F(DragableObjectTest, ASpawnedHeapSettlesInsideTheWalls) {
    const PackInfo* pack = ObjectCatalogue::Find("Default");
    ASSERT_NE(pack, nullptr);
    std::vector<ObjectKind> kinds = ObjectCatalogue::MakeKinds(*pack);
    // resize keeps the first five kinds. A list shorter than five would be padded with
    // default-made kinds, so the pack has to hold at least that many.
    kinds.resize(5);
    std::vector<DragableObject*> objects;
    for (int i = 0; i < 60; ++i) {
        // Three objects in a row share a kind, and the five kinds repeat: i = 17 is triple 5,
        // which wraps to kind 0. Sixty objects make twenty triples, four of each kind.
        const ObjectKind& kind = kinds[static_cast<std::size_t>(i / 3) % kinds.size()];
        auto prefab = ObjectContent::MakeTemplate(kind);
        engine::GameObject& instance = prefab->Instantiate();
        auto& object = instance.AddComponent<DragableObject>();
        object.OnFirstSpawn();
        object.InitStep1(i / 3);
        objects.push_back(&object);
    }
    // Paced as the spawn sequence paces them.
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        objects[static_cast<std::size_t>(i)]->InitStep2(Vector3::Zero(), true, false, i, false);
        // Steps after i = 0, 4, 5, 8, 10, 12, 15 and 16, then repeats every twenty: 24 frames for
        // 60 objects. Several objects are therefore in flight at the same time.
        if (i % 5 == 0 || i % 4 == 0) rig_.Step();
    }
    rig_.StepSeconds(6.0);
    std::vector<Vector3> before;
    for (const DragableObject* object : objects) before.push_back(object->GetTransform().Position());
    rig_.StepSeconds(1.0);

    // Speed at one instant and distance over a full second are both needed. A slow creep can stay
    // under the speed limit, and a jittering body can be caught at a moment when it is nearly
    // still.
    float fastest = 0.0f;
    float furthest = 0.0f;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const DragableObject& object = *objects[i];
        const Vector3 p = object.GetTransform().Position();
        EXPECT_FALSE(object.IsOut()) << i;
        EXPECT_GT(p.y, 0.0f) << i;
        fastest = std::max(fastest, object.Rig()->Velocity().Magnitude());
        furthest = std::max(furthest, (p - before[i]).Magnitude());
    }
    EXPECT_LT(fastest, 0.05f);
    EXPECT_LT(furthest, 0.02f) << "still creeping or jittering";
}

TEST_F(DragableObjectTest, AHighlightStandsTheObjectUprightEnlargedInPlaceAndPopsOnce) {
    DragableObject& object = rig_.ObjectAt(0.0f, 0.0f);
    object.GetTransform().SetEulerAngles({30.0f, 50.0f, 10.0f});
    // The heading is read back instead of taken as 50, so that both sides of the later comparison
    // have been through the same angle conversion.
    const float yaw = object.GetTransform().EulerAngles().y;
    // Called twice with no frame between. The first call freezes the body, and the second finds it
    // frozen and adds no sound.
    object.OnDrag();
    object.OnDrag();
    EXPECT_EQ(PopSounds(), 1) << "the second highlight of a frozen object is silent";
    EXPECT_EQ(object.Rig()->Constraints(), RigidbodyConstraints::FreezeAll);
    const Vector3 position = object.GetTransform().Position();
    rig_.StepSeconds(0.2);
    EXPECT_TRUE(object.Outline()->Enabled());
    EXPECT_FLOAT_EQ(object.Outline()->width, DragableObject::OUTLINE_WIDTH);
    const Vector3 euler = object.GetTransform().EulerAngles();
    // Tilt is compared through YawDelta because an angle just below zero may be reported near 360:
    // 359.95 then counts as 0.05 off, not as almost a full turn.
    EXPECT_NEAR(YawDelta(0.0f, euler.x), 0.0f, 0.1f);
    EXPECT_NEAR(YawDelta(0.0f, euler.z), 0.0f, 0.1f);
    EXPECT_NEAR(YawDelta(yaw, euler.y), 0.0f, 0.1f);
    EXPECT_EQ(object.GetTransform().LocalScale(), object.OriginScale() * 1.2f);
    EXPECT_LT((object.GetTransform().Position() - position).Magnitude(), EPS) << "held in place";
}

TEST_F(DragableObjectTest, DeselectingShrinksBackInPlaceMoreSlowlyForTutorialObjects) {
    struct Case {
        bool tutorial;
        double shrinkSeconds;
    };
    for (const Case& c : {Case{false, 0.1}, Case{true, 0.2}}) {
        SCOPED_TRACE(c.tutorial ? "tutorial" : "regular");
        DragableObject& object = rig_.NewObject();
        object.InitStep1(0);
        object.InitStep2({0.0f, walled::RESTING_Y, 0.0f}, false, c.tutorial);
        object.OnDrag();
        // Gives the enlarging time to finish, so the shrink starts from the full 1.2 times size
        // and its duration can be measured.
        rig_.StepSeconds(0.2);
        object.OnDeselect();
        EXPECT_EQ(object.Rig()->Constraints(), RigidbodyConstraints::None);
        // The two waits bracket the duration. A regular object is still enlarged at 0.06 s and
        // back to size at 0.12 s; a tutorial object is still enlarged at 0.16 s and back at 0.22
        // s.
        rig_.StepSeconds(c.shrinkSeconds - 0.04);
        EXPECT_GT(object.GetTransform().LocalScale().x, object.OriginScale().x + EPS);
        rig_.StepSeconds(0.06);
        EXPECT_EQ(object.GetTransform().LocalScale(), object.OriginScale());
        EXPECT_FALSE(object.Outline()->Enabled());
        // The margin is wider than EPS because the body is already free while it shrinks, so
        // physics may shift it slightly.
        EXPECT_NEAR(object.GetTransform().Position().x, 0.0f, 0.05f);
        engine::Destroy(object.GetGameObject());
        rig_.Step();
    }
}

TEST_F(DragableObjectTest, AReleasedObjectStopsDeadAtAWallOnlyWithinThreeSeconds) {
    struct Case {
        const char* name;
        bool slot1;
        double wait;
        bool stops;
    };
    // Only a release outside the first slot arms the wall stop, and it lapses with time: the
    // second case waits 3.1 s, just beyond the limit.
    const Case cases[] = {{"just released", false, 0.0, true},
                          {"released 3 s ago", false, 3.1, false},
                          {"released from the first slot", true, 0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragableObject& object = rig_.ObjectAt(rig_.InnerRight() - 1.5f, -2.0f);
        rig_.Step();
        object.EndDrag(c.slot1);
        EXPECT_EQ(object.IsFlying(), !c.slot1);
        rig_.StepSeconds(c.wait);
        // Thrown at the wall at a slant: stopped dead it stays put, otherwise it slides on.
        object.Rig()->SetVelocity({6.0f, 0.0f, 4.0f});
        // The slant makes z tell the outcomes apart. From 1.5 units short of the wall line, z
        // gains at most 1.5 * 4 / 6 = 1 on the way, so an object stopped at the wall is still
        // below -1, while one that slides on passes it.
        rig_.StepSeconds(0.6);
        const Vector3 p = object.GetTransform().Position();
        // False in all three cases for different reasons: the wall ended the state, it ran out, or
        // it never began.
        EXPECT_FALSE(object.IsFlying());
        // Without this, an object that never got as far as the wall would also have z below -1 and
        // look like a dead stop.
        EXPECT_GT(p.x, rig_.InnerRight() - 0.75f) << "reached the wall";
        EXPECT_EQ(p.z < -1.0f, c.stops) << p.z;
        engine::Destroy(object.GetGameObject());
        rig_.Step();
    }
}

TEST_F(DragableObjectTest, ASelectedObjectSpinsTwoDegreesAFrameOnlyOnceItsTweensAreOver) {
    DragableObject& object = rig_.ObjectAt(0.0f, 0.0f);
    object.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    object.OnDrag();
    // The test calls _Update itself before each step. These four calls fall while the highlight's
    // tweens are running and must add no rotation.
    for (int frame = 0; frame < 4; ++frame) {
        object._Update();
        rig_.Step();
    }
    // The tweens hold the pose upright at its heading while they run.
    EXPECT_NEAR(YawDelta(30.0f, object.GetTransform().EulerAngles().y), 0.0f, 0.1f);
    rig_.StepSeconds(0.1);
    for (int frame = 0; frame < 10; ++frame) {
        object._Update();
        rig_.Step();
    }
    // Ten calls at two degrees each turn the object from 30 to 50. Had the four earlier calls
    // counted as well, the difference would be 28.
    EXPECT_NEAR(YawDelta(30.0f, object.GetTransform().EulerAngles().y), 20.0f, 0.1f);
}

TEST_F(DragableObjectTest, PushForcesStayInTheirPhaseRangesAndAlwaysPointUp) {
    struct Case {
        bool strong;
        float sideMin, sideMax, upMin, upMax;
    };
    // A fixed seed keeps the drawn forces the same from run to run, so the sign counts below do
    // not vary.
    engine::Random random(7);
    // Each weak bound is 0.6 of the strong one, for example 150 for 250 and 300 for 500. The
    // upward range is half the sideways range in both phases.
    for (const Case& c : {Case{true, 250.0f, 500.0f, 125.0f, 250.0f}, Case{false, 150.0f, 300.0f, 75.0f, 150.0f}}) {
        SCOPED_TRACE(c.strong ? "strong" : "weak");
        int negativeX = 0;
        int negativeZ = 0;
        for (int i = 0; i < 400; ++i) {
            const Vector3 f = DragableObject::PushForce(c.strong, random);
            for (const float side : {std::abs(f.x), std::abs(f.z)}) {
                EXPECT_GE(side, c.sideMin);
                EXPECT_LE(side, c.sideMax);
            }
            EXPECT_GE(f.y, c.upMin);
            EXPECT_LE(f.y, c.upMax);
            negativeX += f.x < 0.0f ? 1 : 0;
            negativeZ += f.z < 0.0f ? 1 : 0;
        }
        // With even odds, 400 draws give about 200 negatives with a standard deviation of 10. The
        // limits lie five deviations away, so they catch a biased sign without being sensitive to
        // chance.
        EXPECT_GT(negativeX, 150);
        EXPECT_LT(negativeX, 250);
        EXPECT_GT(negativeZ, 150);
        EXPECT_LT(negativeZ, 250);
    }
}

TEST_F(DragableObjectTest, SuccessivePushesAlternateBetweenTheStrongAndTheWeakPhase) {
    DragableObject& object = rig_.ObjectAt(0.0f, 0.0f);
    engine::Rigidbody& body = *object.Rig();
    // With gravity and drag off, the velocity after a push comes from the push alone and can be
    // converted back into a force.
    body.SetUseGravity(false);
    body.SetDrag(0.0f);
    for (int push = 0; push < 6; ++push) {
        const bool strong = push % 2 == 0;
        SCOPED_TRACE("push " + std::to_string(push));
        // The phase lives in the shared PlayState, not in the object. ForceMove flips it first and
        // then pushes with the new value, so before a strong push it still reads false.
        EXPECT_EQ(PlayState::values.IsPositive, !strong);
        // Lifted clear of the floor and stopped, so neither a contact nor the previous push adds
        // to the measured velocity.
        body.SetPosition({0.0f, 3.0f, 0.0f});
        body.SetVelocity(Vector3::Zero());
        object.ForceMove();
        EXPECT_EQ(PlayState::values.IsPositive, strong);
        EXPECT_EQ(PlayState::values.IsPositive2, strong);
        ASSERT_TRUE(rig_.Harness().RunUntil([&] { return body.Velocity().Magnitude() > 0.0f; }, 0.1));
        // One fixed step changes the velocity by force * dt / mass, and this inverts it. It holds
        // only for the first step after the push, which is why the run stops as soon as the body
        // moves.
        const Vector3 force = body.Velocity() * (body.Mass() / engine::Time::FixedDeltaTime());
        const float sideMin = strong ? 250.0f : 150.0f;
        const float sideMax = strong ? 500.0f : 300.0f;
        // The slack of 1 covers rounding in the conversion. The sideways ranges overlap between
        // 250 and 300, so the flags checked above, not the force alone, identify the phase.
        EXPECT_GE(std::abs(force.x), sideMin - 1.0f);
        EXPECT_LE(std::abs(force.x), sideMax + 1.0f);
        EXPECT_GE(force.y, (strong ? 125.0f : 75.0f) - 1.0f);
        EXPECT_LE(force.y, (strong ? 250.0f : 150.0f) + 1.0f);
    }
}

TEST_F(DragableObjectTest, AnObjectIsOutBeyondAnyWallOrBelowTheFloorAndIsPutBackInside) {
    const WallManager& walls = *rig_.walls;
    struct Case {
        const char* name;
        Vector3 position;
        bool out;
    };
    // Each wall is tested a tenth beyond its limit, and the two low positions put the fall limit
    // between -9.5 and -10.5.
    const Case cases[] = {
        {"inside", {0.0f, 0.5f, 0.0f}, false},
        {"right", {walls.RightLimit() + 0.1f, 0.5f, 0.0f}, true},
        {"left", {walls.LeftLimit() - 0.1f, 0.5f, 0.0f}, true},
        {"top", {0.0f, 0.5f, walls.TopLimit() + 0.1f}, true},
        {"bottom", {0.0f, 0.5f, walls.BotLimit() - 0.1f}, true},
        {"fallen", {0.0f, -10.5f, 0.0f}, true},
        {"low but not fallen", {0.0f, -9.5f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragableObject& object = rig_.ObjectAt(0.0f, 0.0f);
        object.GetTransform().SetPosition(c.position);
        EXPECT_EQ(object.IsOut(), c.out);
        object.GetGameObject().SetActive(false);
        EXPECT_FALSE(object.IsOut()) << "inactive objects are never out";
        object.GetGameObject().SetActive(true);

        object.Rig()->SetVelocity({3.0f, 0.0f, 3.0f});
        // Relocate runs for the objects that are not out as well, and they too must end at height
        // 4: it does not check IsOut itself, so that is up to the caller.
        object.Relocate();
        const Vector3 p = object.GetTransform().Position();
        EXPECT_FLOAT_EQ(p.y, 4.0f);
        EXPECT_GE(p.x, -5.0f);
        EXPECT_LE(p.x, 5.0f);
        EXPECT_GE(p.z, walls.BotLimit() + 5.0f);
        EXPECT_LE(p.z, walls.TopLimit() - 3.0f);
        // The throw given just before has to be cancelled, or the object would leave its new place
        // with the old speed.
        EXPECT_EQ(object.Rig()->Velocity(), Vector3::Zero());
        engine::Destroy(object.GetGameObject());
        rig_.Step();
    }
}

TEST_F(DragableObjectTest, ObjectsLeavingPlayStopBeingPhysicalPickables) {
    DragableObject& matched = rig_.ObjectAt(-2.0f, 0.0f);
    DragableObject& hinted = rig_.ObjectAt(0.0f, 0.0f);
    DragableObject& magnet = rig_.ObjectAt(2.0f, 0.0f);
    // Both start pitched by 40 and heading 100, so a changed or kept heading shows in the checks
    // below. The magnet object's pose is left alone.
    matched.GetTransform().SetEulerAngles({40.0f, 100.0f, 0.0f});
    hinted.GetTransform().SetEulerAngles({40.0f, 100.0f, 0.0f});
    matched.OnDropToTarget();
    hinted.PrepareDropToTarget();
    magnet.OnUseForMagnet();
    rig_.StepSeconds(0.75);

    // What the three ways of leaving have in common: the collider no longer blocks other bodies
    // and the body no longer falls. The layer and the constraints differ and are checked
    // separately.
    for (DragableObject* object : {&matched, &hinted, &magnet}) {
        EXPECT_TRUE(object->BoxCollider()->IsTrigger());
        EXPECT_FALSE(object->Rig()->UseGravity());
    }
    EXPECT_EQ(matched.GetGameObject().Layer(), DragableObject::OUT_OF_PLAY_LAYER);
    EXPECT_EQ(matched.Rig()->Constraints(), RigidbodyConstraints::FreezeAll);
    // A matched object is turned from its heading of 100 to a fixed 20 and stood upright, whereas
    // the hinted one below keeps its 100.
    EXPECT_NEAR(YawDelta(20.0f, matched.GetTransform().EulerAngles().y), 0.0f, 0.1f);
    EXPECT_NEAR(YawDelta(0.0f, matched.GetTransform().EulerAngles().x), 0.0f, 0.1f);

    // Unlike a matched object, a hinted one stays on the pickable layer while it hangs frozen at
    // the hint height.
    EXPECT_EQ(hinted.GetGameObject().Layer(), Constant::DRAGABLE_LAYER_INDEX);
    EXPECT_EQ(hinted.Rig()->Constraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_NEAR(hinted.GetTransform().Position().y, DragableObject::HINT_LIFT_HEIGHT, EPS);
    EXPECT_NEAR(YawDelta(100.0f, hinted.GetTransform().EulerAngles().y), 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(hinted.Outline()->width, DragableObject::OUTLINE_WIDTH);

    // Hung within a fifth of a unit of where it was parented, turning freely with its arm.
    EXPECT_EQ(magnet.Rig()->Constraints(), RigidbodyConstraints::FreezeRotation);
    const Vector3 local = magnet.GetTransform().LocalPosition();
    EXPECT_LE(std::hypot(local.x, local.y), 0.2f + EPS);
    EXPECT_FLOAT_EQ(local.z, 0.0f);
}

}  // namespace
