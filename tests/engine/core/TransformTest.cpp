// World poses and matrices are kept between reads: after every kind of change they must still
// equal what a walk up the tree works out afresh, for the changed transform and all below it.
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Compares the world pose and matrix that a Transform reports with ones worked out again from
// local values and parent links. The main test pairs each kind of change with each choice of what
// was read beforehand, because a kept value can go stale only if it was read before the change.
// Every pairing gets its own Engine and Tree, so nothing kept in one can hide a fault in the next.
// The comparison allows a small tolerance, as the two routes may round differently.
constexpr float TOLERANCE = 1e-4f;

// Recurses until a transform has no parent. The parent's matrix stands on the left, so a point
// passes through the local transform first and the root's last.
Matrix4x4 FreshMatrix(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    return t.Parent() ? FreshMatrix(*t.Parent()) * local : local;
}

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The local position is scaled, then rotated, then shifted by the parent's pose. For the Tree
// below, parent's (0, 1, 0) doubles to (0, 2, 0), the turn about y leaves it alone, and adding (1,
// 2, 3) gives (1, 4, 3). Scales multiply by component, so the skew that rotation under uneven
// scale puts into the matrix does not appear here; pose and matrix are therefore checked
// separately.
Pose FreshPose(const Transform& t) {
    if (!t.Parent()) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    Pose parent = FreshPose(*t.Parent());
    return {parent.position + parent.rotation * Vector3::Scale(parent.scale, t.LocalPosition()),
            parent.rotation * t.LocalRotation(), Vector3::Scale(parent.scale, t.LocalScale())};
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
    EXPECT_NEAR(actual.z, expected.z, TOLERANCE) << what;
}

// Quaternions are compared component by component, so q and -q would count as different although
// they turn the same way.
void ExpectCurrent(const Transform& t) {
    SCOPED_TRACE(t.Name());
    Matrix4x4 fresh = FreshMatrix(t);
    const Matrix4x4& cached = t.LocalToWorldMatrix();
    for (std::size_t i = 0; i < fresh.m.size(); ++i) EXPECT_NEAR(cached.m[i], fresh.m[i], TOLERANCE) << "matrix " << i;
    Pose pose = FreshPose(t);
    ExpectNear(t.Position(), pose.position, "position");
    ExpectNear(t.LossyScale(), pose.scale, "scale");
    Quaternion rotation = t.Rotation();
    EXPECT_NEAR(rotation.x, pose.rotation.x, TOLERANCE);
    EXPECT_NEAR(rotation.y, pose.rotation.y, TOLERANCE);
    EXPECT_NEAR(rotation.z, pose.rotation.z, TOLERANCE);
    EXPECT_NEAR(rotation.w, pose.rotation.w, TOLERANCE);
}

// grandparent > parent > child > grandchild, with `other` a second root to move things under.
struct Tree {
    Tree()
        : grandparent(GameObject::Create("grandparent").GetTransform()),
          parent(GameObject::Create("parent", grandparent).GetTransform()),
          child(GameObject::Create("child", parent).GetTransform()),
          grandchild(GameObject::Create("grandchild", child).GetTransform()),
          other(GameObject::Create("other").GetTransform()) {
        // Turns and uneven scales sit at several levels, so leaving out one ancestor or
        // multiplying in the wrong order changes the result.
        grandparent.SetLocalPosition({1, 2, 3});
        grandparent.SetLocalEulerAngles({0, 90, 0});
        grandparent.SetLocalScale({2, 2, 2});
        parent.SetLocalPosition({0, 1, 0});
        parent.SetLocalEulerAngles({30, 0, 10});
        parent.SetLocalScale({1, 3, 1});
        child.SetLocalPosition({0.5f, 0, 1});
        child.SetLocalEulerAngles({0, 45, 0});
        grandchild.SetLocalPosition({0, 0, 2});
        other.SetLocalPosition({-4, 0, 1});
        other.SetLocalEulerAngles({0, 0, 60});
        other.SetLocalScale({0.5f, 0.5f, 0.5f});
    }
    // Parents come before their children; the main test walks this list backwards and relies on
    // that order.
    std::vector<const Transform*> All() const { return {&grandparent, &parent, &child, &grandchild, &other}; }

    // Members are initialized in declaration order, and each constructor step uses the one before
    // it as parent, so grandparent, parent, child and grandchild must stay in this order. These
    // are references to transforms created in the current engine, so an Engine must exist before a
    // Tree and outlive its use.
    Transform& grandparent;
    Transform& parent;
    Transform& child;
    Transform& grandchild;
    Transform& other;
};

struct Change {
    const char* name;
    std::function<void(Tree&)> apply;
};

// What was read (and so kept) before the change.
struct ReadBefore {
    const char* name;
    // Two flags, so that a change which refreshes the pose but forgets the matrix, or the reverse,
    // is caught.
    bool poses;
    bool matrices;

    // The results are thrown away; the reads matter because they make each transform keep its
    // world values.
    void From(const Tree& tree) const {
        for (const Transform* t : tree.All()) {
            if (poses) (void)t->Position();
            if (matrices) (void)t->LocalToWorldMatrix();
        }
    }
};

// Runs 4 choices of earlier reads against 15 changes, 60 cases in all, with both names in the
// trace of a failure.
TEST(TransformTest, KeptWorldPoseAndMatrixFollowEveryKindOfChange) {
    const std::vector<Change> changes{
        {"own local position", [](Tree& t) { t.child.SetLocalPosition({3, -1, 2}); }},
        {"own local rotation", [](Tree& t) { t.child.SetLocalRotation(Quaternion::Euler({10, 20, 30})); }},
        {"own local Euler angles", [](Tree& t) { t.child.SetLocalEulerAngles({0, -70, 5}); }},
        {"own local scale", [](Tree& t) { t.child.SetLocalScale({2, 1, 0.5f}); }},
        {"own world position", [](Tree& t) { t.child.SetPosition({7, 7, 7}); }},
        {"own world rotation", [](Tree& t) { t.child.SetRotation(Quaternion::Euler({90, 0, 0})); }},
        {"parent moved", [](Tree& t) { t.parent.SetLocalPosition({5, 0, -2}); }},
        {"parent rotated", [](Tree& t) { t.parent.Rotate({0, 0, 40}); }},
        {"grandparent rescaled", [](Tree& t) { t.grandparent.SetLocalScale({0.5f, 4, 1}); }},
        {"grandparent moved, then parent rotated",
         [](Tree& t) {
             t.grandparent.Translate({0, -3, 0});
             t.parent.SetLocalEulerAngles({0, 0, -15});
         }},
        {"re-parented keeping the world pose", [](Tree& t) { t.child.SetParent(&t.other, true); }},
        {"re-parented keeping the local pose", [](Tree& t) { t.child.SetParent(&t.other, false); }},
        {"made a root", [](Tree& t) { t.child.SetParent(nullptr); }},
        {"parent re-parented", [](Tree& t) { t.parent.SetParent(&t.other, false); }},
        {"new parent moved after re-parenting",
         [](Tree& t) {
             // The read after re-parenting makes the grandchild keep a pose based on the new
             // parent. Moving that parent must then reach two levels down.
             t.child.SetParent(&t.other, false);
             (void)t.grandchild.Position();
             t.other.SetLocalPosition({0, 9, 0});
         }},
    };
    const std::vector<ReadBefore> reads{
        {"nothing", false, false}, {"poses", true, false}, {"matrices", false, true}, {"everything", true, true}};
    for (const ReadBefore& read : reads) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << change.name << ", read before: " << read.name);
            // Declared before the tree, whose objects are created in it.
            Engine engine;
            Tree tree;
            read.From(tree);
            change.apply(tree);
            // Deepest first, so each read has to refresh its ancestors itself.
            std::vector<const Transform*> all = tree.All();
            for (auto it = all.rbegin(); it != all.rend(); ++it) ExpectCurrent(**it);
        }
    }
}

TEST(TransformTest, AChildCreatedUnderAMovedParentStartsFromItsPose) {
    Engine engine;
    Transform& root = GameObject::Create("root").GetTransform();
    root.SetLocalPosition({1, 0, 0});
    (void)root.LocalToWorldMatrix();
    // The root's matrix has already been read and kept when this child appears, so the child has
    // to pick up an existing value.
    Transform& child = GameObject::Create("child", root).GetTransform();
    child.SetLocalPosition({0, 2, 0});
    ExpectCurrent(child);
    root.SetLocalScale({3, 3, 3});
    ExpectCurrent(child);
    // The root's scale of 3 turns the local (0, 2, 0) into (0, 6, 0), and its position adds (1, 0,
    // 0). A fixed number here guards against the fresh calculation and the kept one being wrong in
    // the same way.
    ExpectNear(child.Position(), {1, 6, 0}, "position");
}

}  // namespace
}  // namespace engine
