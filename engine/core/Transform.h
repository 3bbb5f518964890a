// Position, rotation and scale of a game object in the object tree. Every game object has
// exactly one, created with it. Euler angles are in degrees.
//
// The world pose and matrix are worked out when first read and kept until the transform or
// one of its ancestors changes: a change marks the whole subtree stale.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const {
        if (stale_ & POSE_STALE) RefreshPose();
        return worldPosition_;
    }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const {
        if (stale_ & POSE_STALE) RefreshPose();
        return worldRotation_;
    }
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring any skew from rotated parents.
    Vector3 LossyScale() const {
        if (stale_ & POSE_STALE) RefreshPose();
        return worldScale_;
    }
    // Object to world: the parent's matrix times the local translation, rotation and scale
    // (skew from rotated, unevenly scaled parents included).
    const Matrix4x4& LocalToWorldMatrix() const {
        if (stale_ & MATRIX_STALE) RefreshMatrix();
        return worldMatrix_;
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }
    // Rotates by Euler angles about the local axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(degrees)); }

    // Counts changes of the local pose and of the parent, so a copy of the pose kept elsewhere
    // can tell it is still current without comparing it.
    std::uint32_t Version() const { return version_; }

    Transform* Parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: a root of its scene). With
    // `worldPositionStays` the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    // Direct child with this object name, or nullptr.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    static constexpr std::uint8_t POSE_STALE = 1;
    static constexpr std::uint8_t MATRIX_STALE = 2;
    static constexpr std::uint8_t ALL_STALE = POSE_STALE | MATRIX_STALE;

    void DetachFromParent();
    // The local pose changed: counts it and marks the world pose stale here and below.
    void LocalChanged();
    // Marks this transform and its descendants stale. A stale transform's descendants are
    // all stale already (reading one refreshes its ancestors first), so the walk stops there.
    void MarkWorldChanged();
    void RefreshPose() const;
    void RefreshMatrix() const;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    // The Euler angles last set, returned as given while the rotation is unchanged.
    Vector3 eulerHint_;
    bool eulerHintValid_ = false;
    std::uint32_t version_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world pose and matrix as last worked out; `stale_` says which are out of date.
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_ = Vector3::One();
    mutable Matrix4x4 worldMatrix_;
    mutable std::uint8_t stale_ = ALL_STALE;
};

}  // namespace engine
