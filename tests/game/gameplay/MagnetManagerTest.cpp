// The magnet pre-booster: which objects it carries off, its sweep in and out, and its model.
#include "game/gameplay/MagnetManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PieceTestKit.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/MagnetModel.h"

namespace {

using engine::Vector3;

// One play area and the choice expected from it. The order in taken matters as much as the
// members, because the sweep hands objects to its two arms by their place in that order.
struct ChoiceCase {
    const char* name;
    std::vector<int> kinds;
    // Positions in the play-area list of the objects taken, in the order taken.
    std::vector<int> taken;
};

class MagnetManagerTest : public piecekit::PieceScene {
protected:
    float MagnetX() const { return magnet_.Magnet->GetTransform().Position().x; }

    // Initialised after the base fixture, so the scene already exists when the magnet is created.
    // Each test gets a new one.
    MagnetManager& magnet_ = MagnetManager::Create();
};

TEST_F(MagnetManagerTest, TakesEveryObjectOfTheFirstFiveKindsUpToFifteen) {
    const std::vector<ChoiceCase> cases{
        // Kinds count in order of first appearance; the sixth kind's triple stays.
        {"six kinds of three",
         {3, 1, 3, 5, 0, 1, 2, 4, 3, 1, 0, 2, 5, 4, 0, 2, 4, 5},
         {0, 2, 8, 1, 5, 9, 3, 12, 17, 4, 10, 14, 6, 11, 15}},
        {"a first kind of six",
         {2, 2, 0, 2, 1, 2, 0, 3, 2, 1, 4, 0, 2, 3, 1, 4, 3, 4},
         {0, 1, 3, 5, 8, 12, 2, 6, 11, 4, 9, 14, 7, 13, 16}},
        // Fifteen are reached inside the third kind.
        {"three kinds of six",
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"fewer than five kinds", {1, 0, 1, 0, 1, 0}, {0, 2, 4, 1, 3, 5}},
        {"an empty play area", {}, {}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DragableObject*> pieces = FillPlayArea(c.kinds);
        std::vector<DragableObject*> expected;
        for (int position : c.taken) expected.push_back(pieces[static_cast<std::size_t>(position)]);
        // Compares pointers in order, so the right objects in the wrong order also fail. In the
        // second case six objects of kind 2 and three each of 0, 1 and 3 already make 15, so the
        // fifth kind is never reached.
        EXPECT_EQ(MagnetManager::ChooseMagnetObjects(pieces), expected);
    }
}

TEST_F(MagnetManagerTest, SweepsInGrabsAlternatelyRightAndLeftAndLeavesAfterASecond) {
    AddSounds({"areablaster_bonus"});
    // The second round reuses the same magnet, which shows that a finished sweep leaves it ready
    // to start again from START_X.
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        std::vector<DragableObject*> pieces = FillPlayArea({0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5});
        // Works out beforehand what the sweep should take and in which order, for the checks on
        // the arms and the pool below.
        std::vector<DragableObject*> taken = MagnetManager::ChooseMagnetObjects(pieces);
        // DoMagnetThing is expected to clear this flag at the end. Setting it here is what makes
        // the later check meaningful.
        Logic().SetIsSpawning(true);
        // The effects of the first round are still listed in the second, so the sound is checked
        // as one more than this count.
        std::size_t sounds = Effects("areablaster_bonus").size();

        magnet_.DoMagnetThing(delay);
        ASSERT_EQ(Logic().DragableObjects().size(), 3u) << "taken out of the list at once";
        for (const DragableObject* left : Logic().DragableObjects()) EXPECT_EQ(left->Index(), 5);
        EXPECT_TRUE(magnet_.Magnet->ActiveSelf());
        EXPECT_FLOAT_EQ(MagnetX(), MagnetManager::START_X);

        // Time from here, after the delay: at 0.45 s nothing is grabbed, at 0.55 s the magnet
        // holds still with its load, at 1.45 s it has not finished leaving, and at 1.55 s it is
        // gone.
        harness_.StepSeconds(delay + 0.45);
        EXPECT_EQ(Effects("areablaster_bonus").size(), sounds);
        EXPECT_NE(taken[0]->GetTransform().Parent(), magnet_.RightMagnet);

        harness_.StepSeconds(0.1);
        EXPECT_NEAR(MagnetX(), MagnetManager::HOLD_X, 1e-4f);
        ASSERT_EQ(Effects("areablaster_bonus").size(), sounds + 1);
        EXPECT_FLOAT_EQ(Effects("areablaster_bonus").back()->volume, 1.0f);
        for (std::size_t i = 0; i < taken.size(); ++i) {
            // Even positions go to the right arm and odd ones to the left, so 15 objects split
            // into 8 and 7.
            engine::Transform* arm = i % 2 == 0 ? magnet_.RightMagnet.Get() : magnet_.LeftMagnet.Get();
            EXPECT_EQ(taken[i]->GetTransform().Parent(), arm) << "object " << i;
        }

        harness_.StepSeconds(0.9);
        EXPECT_TRUE(Logic().IsSpawning()) << "play starts only when the magnet has left";
        EXPECT_FALSE(InPool(*taken.back()));

        harness_.StepSeconds(0.1);
        EXPECT_FALSE(Logic().IsSpawning());
        EXPECT_FALSE(magnet_.Magnet->ActiveSelf());
        EXPECT_FLOAT_EQ(MagnetX(), MagnetManager::END_X);
        // The carried objects go back to the pool only at the end, while the three that stayed
        // behind must not be returned with them.
        for (const DragableObject* piece : taken) EXPECT_TRUE(InPool(*piece));
        for (const DragableObject* piece : Logic().DragableObjects()) EXPECT_FALSE(InPool(*piece));
    }
}

TEST_F(MagnetManagerTest, WithoutAMagnetPlayStillStarts) {
    FillPlayArea({0, 0, 0});
    Logic().SetIsSpawning(true);
    // With no model there is nothing to animate, yet the spawning flag must still be cleared or
    // play would never begin. No object is taken either.
    magnet_.Magnet = nullptr;
    magnet_.DoMagnetThing(0.0f);
    EXPECT_FALSE(Logic().IsSpawning());
    EXPECT_EQ(Logic().DragableObjects().size(), 3u);
}

TEST_F(MagnetManagerTest, TheModelIsAHiddenHorseshoeWithAnArmOnEachSide) {
    EXPECT_FALSE(magnet_.Magnet->ActiveSelf());
    ASSERT_NE(magnet_.LeftMagnet, nullptr);
    ASSERT_NE(magnet_.RightMagnet, nullptr);
    EXPECT_TRUE(magnet_.LeftMagnet->IsChildOf(magnet_.Magnet->GetTransform()));
    EXPECT_TRUE(magnet_.RightMagnet->IsChildOf(magnet_.Magnet->GetTransform()));
    Vector3 left = magnet_.LeftMagnet->Position();
    Vector3 right = magnet_.RightMagnet->Position();
    EXPECT_LT(left.x, right.x);
    EXPECT_FLOAT_EQ(left.z, right.z);
    EXPECT_LT(left.z, magnet_.Magnet->GetTransform().Position().z) << "the arms reach away from the bend";
    // The two flags gather over all renderers, so the model needs at least one part of each colour
    // and may have others.
    bool red = false;
    bool silver = false;
    for (const auto* renderer : magnet_.Magnet->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        red = red || renderer->material.color == MagnetModel::RED;
        silver = silver || renderer->material.color == MagnetModel::SILVER;
    }
    EXPECT_TRUE(red && silver);
}

TEST(MagnetModelTest, TheBendIsAnOutwardFacingHalfTorus) {
    constexpr float MAJOR = 1.0f;
    constexpr float MINOR = 0.3f;
    auto mesh = MagnetModel::HalfTorus(MAJOR, MINOR, 12, 10);
    std::string problem;
    // The loops below index the vertex and normal arrays through the triangle list, so an invalid
    // mesh has to stop the test here.
    ASSERT_TRUE(mesh->Validate(problem)) << problem;
    const auto& vertices = mesh->Vertices();
    for (Vector3 v : vertices) {
        EXPECT_GE(v.z, -1e-5f);
        // Distance from the y axis less the major radius gives the offset across the tube;
        // together with y it must lie on a circle of the minor radius. For example (1.3, 0, 0)
        // gives 0.3 and 0, and (0, 0.3, 1) gives 0 and 0.3, both at distance 0.3.
        float ring = std::sqrt(v.x * v.x + v.z * v.z) - MAJOR;
        EXPECT_NEAR(std::sqrt(ring * ring + v.y * v.y), MINOR, 1e-4f);
    }
    const auto& triangles = mesh->Triangles();
    const auto& normals = mesh->Normals();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Vector3 a = vertices[triangles[t]];
        // The cross product follows the winding of the triangle. A positive dot product with the
        // stored normal means both face the same way, so a triangle wound backwards fails, and so
        // does one without area.
        Vector3 face = Vector3::Cross(vertices[triangles[t + 1]] - a, vertices[triangles[t + 2]] - a);
        EXPECT_GT(Vector3::Dot(face, normals[triangles[t]]), 0.0f) << "triangle " << t / 3;
    }
}

}  // namespace
