#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy. The world pose is
// parent world x local translate-rotate-scale, in 3D, computed lazily and cached.
//
// PoseStamp() changes on every write to this transform's pose or an ancestor's, and on
// reparenting, so an engine component (a body, a renderer) can tell "moved since I last looked"
// by comparing stamps. hasChanged is the game-facing flag: set by the same writes, cleared only by
// code.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform() { isTransform_ = true; }
    Transform(const Transform& o);

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World pose.
    Vector3 position() const {
        if (worldDirty_) EnsureWorld();
        return worldPosition_;
    }
    Quaternion rotation() const {
        if (worldDirty_) EnsureWorld();
        return worldRotation_;
    }
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World axes.
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    // rotation = FromToRotation(axis, v).
    void SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::right, v)); }
    void SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::up, v)); }

    void Translate(const Vector3& v, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(float x, float y, float z, Space space = Space::Self) { Rotate(Vector3(x, y, z), space); }

    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    // Rotation only, no scale.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    // Rotation and scale.
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }

    // Hierarchy. Children keep insertion order; that order drives drawing, lookups and walks.
    Transform* parent() const { return parent_; }
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int i) const { return *children_[static_cast<std::size_t>(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept. A null
    // parent moves the object to its scene's root. Runs enable/disable hooks when the move changes
    // active-in-hierarchy, and the object follows its new root's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    // A descendant by a path of child names ("a/b"), inactive ones included; null if none.
    Transform* Find(std::string_view path) const;
    // Depth first, pre-order, children in sibling order; this transform itself is not visited.
    // Without includeInactive, inactive objects and their subtrees are skipped.
    void ForEachDescendant(const std::function<void(Transform&)>& fn, bool includeInactive = true) const;

    uint64_t PoseStamp() const;

    // An engine module that mirrors poses (physics bodies) watches the transforms they come from:
    // every write that reaches a watched transform (its own, an ancestor's, a reparenting) calls
    // the watcher, so the module syncs only what moved. The module keeps a record of what it
    // mirrors from each watched transform, and the transform carries that record's number (0 while
    // unwatched), so a write finds it without searching the object. Copies start unwatched.
    using PoseWatcher = void (*)(Transform&);
    static void SetPoseWatcher(PoseWatcher watcher);
    void SetPoseWatch(std::uint32_t record) { poseWatch_ = record; }
    std::uint32_t poseWatch() const { return poseWatch_; }
    bool poseWatched() const { return poseWatch_ != 0; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class TemplateCopier;

    void PoseWritten();
    // The world pose changed and is already up to date or marked dirty: flags, watcher, subtree.
    void PoseChanged();
    void SetRootPosition(const Vector3& p);
    void EnsureWorld() const;

    // Member order is for the cache: a frame reads and writes thousands of scattered transforms,
    // so the fields a pose read or write touches sit together in the first bytes. The world
    // position is kept apart from the matrix (the same values) so that a read of a clean
    // transform touches one cache line.
    mutable Vector3 worldPosition_{};
    mutable bool worldDirty_ = true;
    std::uint32_t poseWatch_ = 0;

public:
    bool hasChanged = true;

private:
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // Drawn when the world pose is next computed after a write, so a write that reaches a subtree
    // already waiting for that need not touch it (see PoseStamp).
    mutable uint64_t poseStamp_ = 0;

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};

    mutable Quaternion worldRotation_{};
    mutable Matrix4x4 localToWorld_{};
};

}  // namespace engine
