#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

uint64_t NextPoseStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

Transform::PoseWatcher poseWatcher = nullptr;

}  // namespace

Transform::Transform(const Transform& o)
    : Component(o),
      localPosition_(o.localPosition_),
      localRotation_(o.localRotation_),
      localScale_(o.localScale_) {
    isTransform_ = true;
}

void Transform::SetPoseWatcher(PoseWatcher watcher) { poseWatcher = watcher; }

void Transform::PoseWritten() {
    worldDirty_ = true;
    PoseChanged();
}

void Transform::PoseChanged() {
    // A dirty transform's subtree is already dirty (cleaning goes top-down), so the walk can stop
    // there; a child that code has since marked unchanged still needs its flag set again. The
    // stamps of a dirty subtree are drawn when it is cleaned, so a skipped child needs nothing.
    hasChanged = true;
    // A child skipped below became dirty through this walk earlier, which told its watcher then.
    if (poseWatch_ && poseWatcher) poseWatcher(*this);
    for (Transform* c : children_) {
        if (c->worldDirty_ && c->hasChanged) continue;
        c->PoseWritten();
    }
}

void Transform::EnsureWorld() const {
    if (!worldDirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->EnsureWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldPosition_ = localToWorld_.GetPosition();
    // Every read of the stamp cleans the pose first, so a fresh stamp here differs from whatever
    // was read before the write that dirtied it, however many writes came in between.
    poseStamp_ = NextPoseStamp();
    worldDirty_ = false;
}

uint64_t Transform::PoseStamp() const {
    EnsureWorld();
    return poseStamp_;
}

void Transform::SetLocalPosition(const Vector3& p) {
    if (!parent_) {
        SetRootPosition(p);
        return;
    }
    localPosition_ = p;
    PoseWritten();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    PoseWritten();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    PoseWritten();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    EnsureWorld();
    return localToWorld_;
}

Vector3 Transform::lossyScale() const {
    EnsureWorld();
    // Undo the rotation, and the diagonal left is the scale as seen in world axes.
    Quaternion inv = Quaternion::Inverse(worldRotation_);
    Vector3 cx = inv * Vector3(localToWorld_.at(0, 0), localToWorld_.at(1, 0), localToWorld_.at(2, 0));
    Vector3 cy = inv * Vector3(localToWorld_.at(0, 1), localToWorld_.at(1, 1), localToWorld_.at(2, 1));
    Vector3 cz = inv * Vector3(localToWorld_.at(0, 2), localToWorld_.at(1, 2), localToWorld_.at(2, 2));
    return {cx.x, cy.y, cz.z};
}

void Transform::SetPosition(const Vector3& p) {
    if (!parent_) {
        SetRootPosition(p);
        return;
    }
    localPosition_ = parent_->worldToLocalMatrix().MultiplyPoint(p);
    PoseWritten();
}

void Transform::SetRootPosition(const Vector3& p) {
    localPosition_ = p;
    if (worldDirty_) {
        PoseWritten();
        return;
    }
    // A root's world matrix is its local one, whose translation column is the position itself: a
    // clean root stays clean, with the same bits a recomputation would give. Most writes a frame
    // are of this kind (bodies written back, movers, shots), and each would otherwise cost the
    // whole matrix again at the next read.
    worldPosition_ = p;
    localToWorld_.at(0, 3) = p.x;
    localToWorld_.at(1, 3) = p.y;
    localToWorld_.at(2, 3) = p.z;
    poseStamp_ = NextPoseStamp();
    PoseChanged();
}

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    PoseWritten();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p;
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    PoseWritten();
}

void Transform::Translate(const Vector3& v, Space space) {
    if (space == Space::World) {
        SetPosition(position() + v);
    } else {
        SetPosition(position() + TransformDirection(v));
    }
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

Transform& Transform::root() {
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

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& list = gameObject().scene().roots();
    return static_cast<int>(std::find(list.begin(), list.end(), &gameObject()) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find(list.begin(), list.end(), this);
        if (it == list.end()) return;
        list.erase(it);
        std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    } else {
        auto& list = gameObject().scene_->roots_;
        GameObject* self = &gameObject();
        auto it = std::find(list.begin(), list.end(), self);
        if (it == list.end()) return;
        list.erase(it);
        std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), self);
    }
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::ForEachDescendant(const std::function<void(Transform&)>& fn, bool includeInactive) const {
    // Index loop: the callback may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Transform* c = children_[i];
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        fn(*c);
        c->ForEachDescendant(fn, includeInactive);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) {
        LogError("SetParent: '{}' cannot become a child of its own descendant '{}'", self.Path(),
                 newParent->gameObject().Path());
        return;
    }
    if (self.IsDestroying() && newParent && !newParent->gameObject().IsDestroying()) {
        LogWarning("SetParent: '{}' is being destroyed and stays where it is", self.Path());
        return;
    }
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    // Leave the old place.
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
    } else {
        auto& list = self.scene_->roots_;
        list.erase(std::find(list.begin(), list.end(), &self));
    }
    // Join the new one; the subtree follows its new root's scene.
    parent_ = newParent;
    Scene* scene = newParent ? newParent->gameObject().scene_ : self.scene_;
    if (newParent) {
        newParent->children_.push_back(this);
    } else {
        scene->roots_.push_back(&self);
    }
    if (scene != self.scene_) {
        self.scene_ = scene;
        ForEachDescendant([scene](Transform& t) { t.gameObject().scene_ = scene; }, true);
    }

    if (worldPositionStays) {
        if (newParent) {
            localPosition_ = newParent->worldToLocalMatrix().MultiplyPoint(worldPos);
            localRotation_ = Quaternion::Inverse(newParent->rotation()) * worldRot;
            Vector3 ps = newParent->lossyScale();
            localScale_ = {ps.x != 0.0f ? worldScale.x / ps.x : 0.0f, ps.y != 0.0f ? worldScale.y / ps.y : 0.0f,
                           ps.z != 0.0f ? worldScale.z / ps.z : 0.0f};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    PoseWritten();
    Lifecycle::Current().RefreshActive(self);
}

}  // namespace engine
