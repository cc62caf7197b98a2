/*
 * Copies an object tree in passes that depend on each other. The first walk reserves a handle for
 * every object and component, the second clones them while old handles are mapped to the reserved
 * ones, and the third runs the engine hooks on the finished tree. Placement and activation come
 * last, so scripts wake in a complete, positioned copy. The handle map is shared static state that
 * lasts for one copy, and the first two walks must visit everything in the same order.
 */
#include "engine/assets/TemplateCopier.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Order is the contract with Build: object, its components, then each child's subtree. A root with
// 2 components and a child with 1 fills entries 0, 1-2, 3 and 4.
void TemplateCopier::Collect(const GameObject& obj) {
    objects_.push_back(&obj);
    map_.emplace_back(obj.handle(), ObjectRegistry::Reserve());
    for (auto& c : obj.components_) map_.emplace_back(c->handle(), ObjectRegistry::Reserve());
    for (Transform* t : obj.transform().children()) Collect(t->gameObject());
}

GameObject& TemplateCopier::Build(const GameObject& src, Scene& scene, Transform* parent, std::size_t& next,
                                  std::size_t spareChildren) {
    auto* obj = new GameObject(src.name);
    // Gives the copy the handle reserved for it, so Refs already remapped to that handle lead
    // here.
    ObjectRegistry::Bind(*obj, map_[next++].second);
    obj->tag = src.tag;
    obj->layer_ = src.layer_;
    obj->activeSelf_ = src.activeSelf_;
    obj->wakeAtLoad_ = src.wakeAtLoad_;
    obj->scene_ = &scene;
    obj->contactHooks_ = src.contactHooks_;
    Lifecycle& lc = Lifecycle::Current();
    for (auto& sc : src.components_) {
        // Taken before cloning, so `next` moves on even when the component is left out and later
        // handles still match.
        ObjectHandle reserved = map_[next++].second;
        Component* copy = sc->type_->clone(*sc);
        if (!copy) {
            LogErrorOnce(std::string("uncopyable:") + sc->type_->name, "{} cannot be copied (no copy constructor); left out of '{}'",
                         sc->type_->name, src.Path());
            ObjectRegistry::Release(reserved);
            continue;
        }
        copy->gameObject_ = obj;
        copy->type_ = sc->type_;
        copy->creationIndex_ = lc.NextCreationIndex();
        copy->order_ = sc->order_;
        // The transform counts as awoken from the start; the other components still have their
        // Awake to come.
        copy->awoken_ = copy->isTransform_;
        ObjectRegistry::Bind(*copy, reserved);
        if (copy->isTransform_) obj->transform_ = static_cast<Transform*>(copy);
        obj->components_.emplace_back(copy);
    }
    // Waits for the loop to end, because a component may be cloned before the transform is known.
    for (auto& c : obj->components_) c->transform_ = obj->transform_;
    if (parent) {
        obj->transform_->parent_ = parent;
        parent->children_.push_back(obj->transform_);
    }
    const std::size_t children = src.transform().children().size();
    // Room is made once for the copied children, plus the spare slots the root is given, so adding
    // them does not regrow the list.
    if (children + spareChildren > 0) obj->transform_->children_.reserve(children + spareChildren);
    for (Transform* t : src.transform().children()) Build(t->gameObject(), scene, obj->transform_, next, 0);
    return *obj;
}

GameObject& TemplateCopier::Copy(const GameObject& src, Scene& scene, Transform* parent) {
    objects_.clear();
    map_.clear();
    Collect(src);
    // Sorted by slot for the remap. It has to be a separate list, since Build reads `map_` by
    // position in walk order.
    std::vector<std::pair<ObjectHandle, ObjectHandle>> sorted = map_;
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first.slot < b.first.slot; });
    GameObject* root;
    {
        // The mapping is in force only inside this block, so every clone must be made here.
        CopyRemap::Scope remap(sorted);
        std::size_t next = 0;
        root = &Build(src, scene, parent, next, kSpareRootChildren);
    }
    if (!parent) scene.roots_.push_back(root);
    // Engine hooks after the whole tree exists, pre-order like the copy.
    struct Hooks {
        static void Run(GameObject& copy, const GameObject& proto) {
            // Pairs each copied component with its source by type, stepping over sources that were
            // left out. With sources A, B, C and B uncopyable, the copied C skips B and meets C.
            std::size_t pi = 0;
            for (auto& c : copy.components_) {
                while (pi < proto.components_.size() && proto.components_[pi]->type_ != c->type_) ++pi;
                if (pi < proto.components_.size()) c->OnCopiedFrom(*proto.components_[pi++]);
                c->OnAttached();
            }
            for (std::size_t i = 0; i < copy.transform().children().size(); ++i)
                Run(copy.transform().children()[i]->gameObject(), proto.transform().children()[i]->gameObject());
        }
    };
    Hooks::Run(*root, src);
    objects_.clear();
    map_.clear();
    return *root;
}

namespace {

GameObject& Missing() {
    return GameObject::Create("(missing)");
}

// `position` and `rotation` come together: both set or both null. A parent decides the scene;
// without one the manager's target scene is used.
GameObject& Place(const GameObject& src, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    Scene& scene = parent ? parent->gameObject().scene() : SceneManager::Current().TargetScene();
    GameObject& copy = TemplateCopier::Copy(src, scene, parent);
    // Must come before RefreshActive, so that Awake and OnEnable see the final pose.
    if (position) copy.transform().SetPositionAndRotation(*position, *rotation);
    Lifecycle::Current().RefreshActive(copy);
    return copy;
}

}  // namespace

GameObject& Instantiate(const TemplateRef& tmpl) {
    GameObject* root = tmpl.Root();
    return root ? Place(*root, nullptr, nullptr, nullptr) : Missing();
}

GameObject& Instantiate(const TemplateRef& tmpl, Transform* parent) {
    GameObject* root = tmpl.Root();
    return root ? Place(*root, parent, nullptr, nullptr) : Missing();
}

GameObject& Instantiate(const TemplateRef& tmpl, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    GameObject* root = tmpl.Root();
    return root ? Place(*root, parent, &position, &rotation) : Missing();
}

GameObject& Instantiate(const GameObject& original) { return Place(original, nullptr, nullptr, nullptr); }

// The original's local values are kept under the new parent, as no pose is passed.
GameObject& Instantiate(const GameObject& original, Transform* parent) { return Place(original, parent, nullptr, nullptr); }

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Place(original, parent, &position, &rotation);
}

}  // namespace engine
