/*
 * Stores a node's position, rotation and scale relative to its parent and derives the world values
 * from them. Setters write local values and flag the node and its descendants as stale; the two
 * refresh steps later rebuild the cached pose and matrix separately, reading the parent's world
 * values. World-space setters first convert their input into the parent's space. Sibling order
 * lives in the parent's child list, or in the scene for a root, and reparenting keeps links,
 * scene, pose and activation in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::LocalChanged() {
    ++version_;
    MarkWorldChanged();
}

void Transform::MarkWorldChanged() {
    // Stopping early relies on a fully stale node having only fully stale descendants. Clearing a
    // child's flag without bringing its parent up to date would break that, and later changes
    // would not reach the child.
    if (stale_ == ALL_STALE) return;
    stale_ = ALL_STALE;
    for (Transform* child : children_) child->MarkWorldChanged();
}

void Transform::RefreshPose() const {
    if (parent_) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = parent_->Rotation() * localRotation_;
        worldScale_ = Vector3::Scale(parent_->LossyScale(), localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ &= static_cast<std::uint8_t>(~POSE_STALE);
}

void Transform::RefreshMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    stale_ &= static_cast<std::uint8_t>(~MATRIX_STALE);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    LocalChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation.Normalized();
    LocalChanged();
    // The remembered angles no longer describe this rotation, so reads go back to deriving them.
    eulerHintValid_ = false;
}

Vector3 Transform::LocalEulerAngles() const {
    return eulerHintValid_ ? eulerHint_ : localRotation_.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
    LocalChanged();
    // Keeps the angles as given: 450 reads back as 450, though the quaternion cannot tell it from
    // 90.
    eulerHint_ = degrees;
    eulerHintValid_ = true;
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    LocalChanged();
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    LocalChanged();
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 scale = LossyScale();
    Vector3 unrotated = Rotation().Inverse() * (world - Position());
    // An axis scaled to zero has no inverse and yields 0. Otherwise, with position 10, scale 2 and
    // no rotation, world 16 gives (16 - 10) / 2 = 3.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, scale.x), safeDiv(unrotated.y, scale.y), safeDiv(unrotated.z, scale.z)};
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

// Searches direct children only; the first match in sibling order wins.
Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return GetGameObject().GetScene().RootIndexOf(GetGameObject());
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        GetGameObject().GetScene().SetRootIndex(GetGameObject(), index);
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C gives
    // B, C, A.
    auto position = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(position), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 1 << 30); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    MarkWorldChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the node itself, so self-parenting is refused too; a cycle would make Root
    // loop forever.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent refused: " + Name() + " cannot become a child of its own descendant");
        return;
    }
    // World values and root status must be read before detaching, which changes both.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    Scene& oldScene = GetGameObject().GetScene();
    bool wasRoot = parent_ == nullptr;
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    }
    LocalChanged();
    Scene& newScene = parent ? parent->GetGameObject().GetScene() : oldScene;
    if (&newScene != &oldScene) oldScene.MoveObjectTree(GetGameObject(), newScene);
    oldScene.OnRootChanged(GetGameObject(), wasRoot, parent == nullptr);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // Unlike InverseTransformPoint, a zero parent scale keeps the world value as the local
        // one.
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        MarkWorldChanged();
    }
    // Runs last, so enable and disable callbacks see the final parent and pose.
    GetGameObject().RefreshActivation();
}

}  // namespace engine

