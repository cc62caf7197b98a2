/*
 * Carries components through their life: Awake, OnEnable, Start, the per-frame updates, OnDisable,
 * OnDestroy and the final free. Switching an object on sets the flags of its subtree first and
 * then runs hooks; an enabled behaviour waits in pendingStart_ until FlushStarts runs its Start
 * and joins it to the phase lists that Run walks. Destroying only marks objects and queues
 * handles; Teardown later runs the hooks, empties the handles, purges the lists and frees the
 * memory, in that order. Hooks can call back into this class, so Wake, Enable and Disable set
 * their flags before calling one.
 */
#include "engine/object/Lifecycle.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// No exception from a hook reaches the frame: it is logged with the object's path and the frame
// goes on.
template <typename F>
void Guarded(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogError("{} of {} on '{}' threw: {}", hook, c.type().name, c.gameObject().Path(), e.what());
    } catch (...) {
        LogError("{} of {} on '{}' threw", hook, c.type().name, c.gameObject().Path());
    }
}


// A root has no parent to hold it back, so it counts as having an active one.
bool ParentActive(const GameObject& obj) {
    const Transform* p = obj.transform().parent();
    return p ? p->gameObject().activeInHierarchy() : true;
}

}  // namespace

// Lower order_ first, then the older one: order 0 with creation index 9 goes before order 5 with
// index 2. Insert's binary search relies on the phase lists already being in this order.
bool Lifecycle::ByOrder(const Behaviour* a, const Behaviour* b) {
    if (a->order_ != b->order_) return a->order_ < b->order_;
    return a->creationIndex_ < b->creationIndex_;
}

// ---- activation ----

void Lifecycle::RefreshActive(GameObject& obj) {
    if (obj.destroying_) return;
    // Acts only on a change, so a repeated call runs no hooks. An object switched on under an
    // inactive parent stays off here and is reached later by the Activate of that parent.
    bool should = obj.activeSelf_ && ParentActive(obj) && obj.scene_->AllowsHooks();
    if (should && !obj.activeInHierarchy_) {
        Activate(obj);
    } else if (!should && obj.activeInHierarchy_) {
        Deactivate(obj);
    }
}

void Lifecycle::Activate(GameObject& root) {
    // Flags first, for the whole subtree, so an Awake that looks among its children finds them.
    struct Flags {
        static void Set(GameObject& o) {
            o.activeInHierarchy_ = true;
            for (Transform* c : o.transform().children()) {
                GameObject& ch = c->gameObject();
                // An inactive child stops the descent, so its subtree stays off even where objects
                // below it have activeSelf_ set.
                if (ch.activeSelf_ && !ch.activeInHierarchy_ && !ch.destroying_) Set(ch);
            }
        }
    };
    Flags::Set(root);
    struct Walk {
        Lifecycle& lc;
        void Visit(GameObject& o) {
            // Re-checked before every hook: a hook that deactivates this object ends its walk.
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                if (!o.activeInHierarchy_) return;
                Component& c = *o.components_[i];
                // Wake ignores enabled_, so a disabled component still gets its Awake here and
                // only OnEnable waits. Both calls do nothing on a component that has already been
                // through them, so the walk may meet one that a hook has handled.
                lc.Wake(c);
                if (!o.activeInHierarchy_) return;
                lc.Enable(c);
                lc.UpdateLive(c);
            }
            // The child list is read afresh on each turn, because a hook may add or remove
            // children during the walk.
            for (std::size_t i = 0; i < o.transform().children().size(); ++i) {
                if (!o.activeInHierarchy_) return;
                GameObject& ch = o.transform().children()[i]->gameObject();
                if (ch.activeInHierarchy_) Visit(ch);
            }
        }
    };
    Walk{*this}.Visit(root);
}

void Lifecycle::Deactivate(GameObject& root) {
    struct Flags {
        static void Clear(GameObject& o) {
            // Only an object that was active is counted; one already off under an inactive parent
            // keeps its count.
            if (o.activeInHierarchy_) ++o.deactivations_;
            o.activeInHierarchy_ = false;
            for (Transform* c : o.transform().children()) Clear(c->gameObject());
        }
    };
    Flags::Clear(root);
    struct Walk {
        Lifecycle& lc;
        void Visit(GameObject& o) {
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                Component& c = *o.components_[i];
                // A hook earlier in this walk may have switched the object back on. Its remaining
                // components then stay enabled and keep their routines.
                if (!o.activeInHierarchy_) lc.Disable(c);
                lc.UpdateLive(c);
                if (c.isBehaviour_ && !o.activeInHierarchy_) {
                    auto& b = static_cast<Behaviour&>(c);
                    if (Lifecycle::stopRoutines) Lifecycle::stopRoutines(b);
                }
            }
            for (std::size_t i = 0; i < o.transform().children().size(); ++i) Visit(o.transform().children()[i]->gameObject());
        }
    };
    Walk{*this}.Visit(root);
}

void Lifecycle::Wake(Component& c) {
    if (c.awoken_ || c.destroying_ || c.gameObject_->destroying_) return;
    // Set before the hook, so an Awake that leads back here does not run twice. An Awake that
    // throws is logged and still counts as done.
    c.awoken_ = true;
    if (c.isBehaviour_) {
        auto& b = static_cast<Behaviour&>(c);
        Guarded(c, "Awake", [&] { b.Awake(); });
    }
}

// enableCalled_ pairs the hooks: OnEnable runs only while it is false, and OnDisable only while it
// is true. A component that has not been woken is refused, which keeps Awake ahead of OnEnable.
void Lifecycle::Enable(Component& c) {
    if (!c.enabled_ || c.enableCalled_ || !c.awoken_ || c.destroying_ || c.gameObject_->destroying_) return;
    if (!c.gameObject_->activeInHierarchy_) return;
    c.enableCalled_ = true;
    if (!c.isBehaviour_) return;
    auto& b = static_cast<Behaviour&>(c);
    Guarded(c, "OnEnable", [&] { b.OnEnable(); });
    // OnEnable may have disabled its own component, which clears enableCalled_; such a behaviour
    // is not queued. One that has already started is not queued again when it is re-enabled.
    if (c.enableCalled_ && !c.started_) QueueStart(b);
}

void Lifecycle::Disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (!c.isBehaviour_) return;
    auto& b = static_cast<Behaviour&>(c);
    Guarded(c, "OnDisable", [&] { b.OnDisable(); });
}

// live_ caches the whole condition, so the per-frame walk tests one flag instead of six. It has to
// be refreshed after a change to any of its inputs; OnLiveChanged fires only when the result
// flips.
void Lifecycle::UpdateLive(Component& c) {
    GameObject& o = *c.gameObject_;
    bool live = o.activeInHierarchy_ && c.enabled_ && c.awoken_ && !c.destroying_ && !o.destroying_ && !c.tornDown_;
    if (live == c.live_) return;
    c.live_ = live;
    Guarded(c, "OnLiveChanged", [&] { c.OnLiveChanged(live); });
}

void Lifecycle::ComponentAdded(Component& c) {
    GameObject& o = *c.gameObject_;
    if (!o.activeInHierarchy_) return;
    Wake(c);
    // Awake may have switched the object off, in which case OnEnable waits for the next
    // activation.
    if (!o.activeInHierarchy_) return;
    Enable(c);
    UpdateLive(c);
}

void Lifecycle::EnabledChanged(Component& c) {
    GameObject& o = *c.gameObject_;
    if (o.activeInHierarchy_ && !c.destroying_) {
        if (c.enabled_) {
            Wake(c);
            Enable(c);
        } else {
            Disable(c);
        }
    }
    // Outside the branch, so live_ is brought up to date on an inactive object too.
    UpdateLive(c);
}

void Lifecycle::LayerChanged(GameObject& obj) {
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        Guarded(c, "OnLayerChanged", [&] { c.OnLayerChanged(); });
    }
}

// ---- Start and the per-frame lists ----

void Lifecycle::QueueStart(Behaviour& b) {
    // A behaviour switched off and on again before the flush is still pending, so it keeps its
    // single entry.
    if (b.startPending_ || b.started_) return;
    b.startPending_ = true;
    pendingStart_.push_back(&b);
}

void Lifecycle::FlushStarts() {
    // A Start may enable further behaviours. They land in pendingStart_, not in the batch being
    // walked, and run in another round of this loop, so order holds within a round but not across
    // rounds.
    while (!pendingStart_.empty()) {
        startBatch_.swap(pendingStart_);
        pendingStart_.clear();
        std::sort(startBatch_.begin(), startBatch_.end(), ByOrder);
        for (std::size_t i = 0; i < startBatch_.size(); ++i) {
            Behaviour& b = *startBatch_[i];
            // Cleared even when Start is skipped below; otherwise QueueStart would refuse the
            // behaviour at its next OnEnable.
            b.startPending_ = false;
            // One disabled before its turn starts at its next OnEnable instead.
            if (!b.live_ || b.started_) continue;
            b.started_ = true;
            Guarded(b, "Start", [&] { b.Start(); });
            // Reached even if Start threw, so the behaviour still gets its updates.
            Join(b);
        }
        startBatch_.clear();
    }
}

// A behaviour joins once, right after Start, and only the phases its type overrides. Disabling it
// does not take it out; Run skips it by live_ until ForgetTornDown removes it.
void Lifecycle::Join(Behaviour& b) {
    if (b.tornDown_) return;
    uint8_t hooks = b.type().hooks;
    if (hooks & ComponentType::kFixedUpdate) Insert(fixed_, b);
    if (hooks & ComponentType::kUpdate) Insert(update_, b);
    if (hooks & ComponentType::kLateUpdate) Insert(late_, b);
}

void Lifecycle::Insert(PhaseList& list, Behaviour& b) {
    // Run holds a raw pointer into items while it walks, and an insertion could move that storage.
    // A behaviour that joins during the walk is parked in joining and gets its first call in the
    // next one.
    auto& target = list.walking ? list.joining : list.items;
    // Usually the newest, so usually the end.
    if (target.empty() || ByOrder(target.back(), &b)) {
        target.push_back(&b);
    } else {
        target.insert(std::upper_bound(target.begin(), target.end(), &b, ByOrder), &b);
    }
}

// How far ahead the walk asks the memory system for the next behaviours: each visit reads one
// behaviour's flags and then its own fields, scattered over the heap, so without a hint the walk
// waits on a cache miss per behaviour.
constexpr std::size_t kRunLookahead = 8;

template <typename Call>
void Lifecycle::Run(PhaseList& list, Call call) {
    list.walking = true;
    Behaviour* const* items = list.items.data();
    const std::size_t n = list.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The bound keeps the index inside the array: with 20 items the last hint is given at i =
        // 11, for item 19.
        if (i + kRunLookahead < n) __builtin_prefetch(&items[i + kRunLookahead]->live_);
        Behaviour& b = *items[i];
        // Read at the moment of the visit, so a behaviour disabled or destroyed earlier in the
        // same walk is skipped.
        if (!b.live_) continue;
        try {
            call(b);
        } catch (const std::exception& e) {
            LogError("{} on '{}' threw: {}", b.type().name, b.gameObject().Path(), e.what());
        } catch (...) {
            LogError("{} on '{}' threw", b.type().name, b.gameObject().Path());
        }
    }
    // Has to be false before the merge, or Insert would append to joining while the loop below
    // iterates over it.
    list.walking = false;
    if (!list.joining.empty()) {
        for (Behaviour* b : list.joining) Insert(list, *b);
        list.joining.clear();
    }
}

void Lifecycle::RunFixedUpdate() {
    Run(fixed_, [](Behaviour& b) { b.FixedUpdate(); });
}
void Lifecycle::RunUpdate() {
    Run(update_, [](Behaviour& b) { b.Update(); });
}
void Lifecycle::RunLateUpdate() {
    Run(late_, [](Behaviour& b) { b.LateUpdate(); });
}

// ---- destruction ----

void Lifecycle::MarkComponent(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    // destroying_ makes the component not live at once, so phase walks skip it from here on. Its
    // OnDisable and OnDestroy wait for Teardown.
    UpdateLive(c);
    if (c.isBehaviour_) {
        auto& b = static_cast<Behaviour&>(c);
        if (stopRoutines) stopRoutines(b);
        if (dropInvokes) dropInvokes(b);
    }
}

void Lifecycle::MarkTree(GameObject& obj) {
    obj.destroying_ = true;
    for (std::size_t i = 0; i < obj.components_.size(); ++i) MarkComponent(*obj.components_[i]);
    for (std::size_t i = 0; i < obj.transform().children().size(); ++i) MarkTree(obj.transform().children()[i]->gameObject());
}

// Only the top of the tree is queued; its descendants are marked and go with it. A second call on
// a marked object does nothing.
void Lifecycle::MarkDestroy(GameObject& obj) {
    if (obj.destroying_) return;
    MarkTree(obj);
    destroyBatch_.push_back(obj.handle());
}

void Lifecycle::MarkDestroy(Component& c) {
    if (c.destroying_) return;
    MarkComponent(c);
    destroyBatch_.push_back(c.handle());
}

// Unlike Deactivate, this clears each flag just before that object's own hooks, so a parent's
// OnDisable runs while its children may still be flagged active.
void Lifecycle::DisableTree(GameObject& obj) {
    if (obj.activeInHierarchy_) ++obj.deactivations_;
    obj.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        Disable(c);
        UpdateLive(c);
    }
    for (std::size_t i = 0; i < obj.transform().children().size(); ++i) DisableTree(obj.transform().children()[i]->gameObject());
}

void Lifecycle::DestroyHooksTree(GameObject& obj) {
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (!c.awoken_) continue;
        c.awoken_ = false;  // OnDestroy once
        if (c.isBehaviour_) {
            auto& b = static_cast<Behaviour&>(c);
            Guarded(c, "OnDestroy", [&] { b.OnDestroy(); });
        }
    }
    for (std::size_t i = 0; i < obj.transform().children().size(); ++i) DestroyHooksTree(obj.transform().children()[i]->gameObject());
}

// Empties the handles of the object, its components and then its descendants, and only afterwards
// calls OnTeardown, children before parents. No memory is freed here.
void Lifecycle::ReleaseTree(GameObject& obj) {
    obj.destroying_ = true;
    for (auto& up : obj.components_) {
        Component& c = *up;
        if (c.tornDown_) continue;
        c.tornDown_ = true;
        c.live_ = false;
        if (c.isBehaviour_) {
            auto& b = static_cast<Behaviour&>(c);
            // Stopped again although MarkComponent does the same: FreeTrees gets here without
            // marking, and OnDisable or OnDestroy may have started something new.
            if (stopRoutines) stopRoutines(b);
            if (dropInvokes) dropInvokes(b);
        }
        ObjectRegistry::Release(c.handle());
    }
    ObjectRegistry::Release(obj.handle());
    for (Transform* t : obj.transform().children()) ReleaseTree(t->gameObject());
    for (auto& up : obj.components_) {
        Component& c = *up;
        Guarded(c, "OnTeardown", [&] { c.OnTeardown(); });
    }
}

// The lists hold raw pointers and the test reads tornDown_ from the behaviour itself, so this has
// to run after the release step and before the memory is freed. Erasing keeps the remaining order,
// so the lists stay sorted.
void Lifecycle::ForgetTornDown() {
    auto gone = [](const Behaviour* b) { return b->tornDown_; };
    std::erase_if(pendingStart_, gone);
    for (PhaseList* l : {&fixed_, &update_, &late_}) {
        std::erase_if(l->items, gone);
        std::erase_if(l->joining, gone);
    }
}

void Lifecycle::Detach(GameObject& obj) {
    Transform& t = obj.transform();
    if (Transform* p = t.parent_) {
        auto& list = p->children_;
        auto it = std::find(list.begin(), list.end(), &t);
        if (it != list.end()) list.erase(it);
        t.parent_ = nullptr;
    } else if (obj.scene_) {
        auto& list = obj.scene_->roots_;
        auto it = std::find(list.begin(), list.end(), &obj);
        if (it != list.end()) list.erase(it);
    }
}

namespace {

void FreeTree(GameObject* obj) {
    // Children go first, since reading the child list needs obj to be alive.
    for (Transform* c : obj->transform().children()) FreeTree(&c->gameObject());
    delete obj;
}

}  // namespace

void Lifecycle::Teardown() {
    // A hook below may destroy more objects. The swap sends those to destroyBatch_ without
    // disturbing the loops over teardownWork_, and the outer loop takes them in a further round of
    // the same call.
    while (!destroyBatch_.empty()) {
        teardownWork_.swap(destroyBatch_);
        destroyBatch_.clear();
        // 1. every OnDisable, where OnEnable had run
        for (ObjectHandle h : teardownWork_) {
            Object* o = ObjectRegistry::Resolve(h);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DisableTree(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                Disable(*c);
                UpdateLive(*c);
            }
        }
        // 2. every OnDestroy, where Awake had run
        for (ObjectHandle h : teardownWork_) {
            Object* o = ObjectRegistry::Resolve(h);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyHooksTree(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->awoken_ && c->isBehaviour_) {
                    c->awoken_ = false;
                    auto& b = static_cast<Behaviour&>(*c);
                    Guarded(*c, "OnDestroy", [&] { b.OnDestroy(); });
                }
            }
        }
        // 3. handles go empty
        teardownObjects_.clear();
        for (ObjectHandle h : teardownWork_) {
            Object* o = ObjectRegistry::Resolve(h);
            // An entry that was released along with an earlier tree in this batch is skipped;
            // freeing that tree covers it.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                ReleaseTree(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                c->tornDown_ = true;
                c->live_ = false;
                ObjectRegistry::Release(c->handle());
                Guarded(*c, "OnTeardown", [&] { c->OnTeardown(); });
            }
            teardownObjects_.push_back(o);
        }
        ForgetTornDown();
        // 4. memory freed
        for (Object* o : teardownObjects_) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // Only the top is unlinked, because the links below it die with the tree.
                Detach(*go);
                FreeTree(go);
            } else if (auto* c = static_cast<Component*>(o)) {
                GameObject& owner = *c->gameObject_;
                auto& list = owner.components_;
                auto it = std::find_if(list.begin(), list.end(), [c](auto& up) { return up.get() == c; });
                if (it != list.end()) {
                    // The list owns the component, so erasing the entry deletes it. The contact
                    // mask counts dying components until now and is recounted once this one is
                    // gone.
                    list.erase(it);
                    owner.RecountContactHooks();
                }
            }
        }
        teardownObjects_.clear();
        teardownWork_.clear();
    }
}

// ---- whole scenes ----

void Lifecycle::DisableTrees(const std::vector<GameObject*>& roots) {
    // Index loop: a disable hook may spawn an object into the dying scene; it is torn down too.
    for (std::size_t i = 0; i < roots.size(); ++i) DisableTree(*roots[i]);
}

void Lifecycle::DestroyHooksTrees(const std::vector<GameObject*>& roots) {
    for (std::size_t i = 0; i < roots.size(); ++i) DestroyHooksTree(*roots[i]);
}

void Lifecycle::FreeTrees(std::vector<GameObject*>& roots) {
    // Each root is released before any is freed, so an OnTeardown in one tree can still reach
    // memory in another.
    for (GameObject* r : roots) ReleaseTree(*r);
    ForgetTornDown();
    std::vector<GameObject*> list;
    // Leaves the caller's list empty before the first delete, so it holds no dangling roots.
    list.swap(roots);
    for (GameObject* r : list) FreeTree(r);
}

void Lifecycle::WakeLoadedScene(Scene& scene) {
    struct Flags {
        static void Set(GameObject& o, bool parentActive) {
            // Written for each object whatever it held before, so a child under an inactive parent
            // ends up inactive. As in Activate, the flags are complete before the first Awake.
            o.activeInHierarchy_ = parentActive && o.activeSelf_ && !o.destroying_;
            for (Transform* c : o.transform().children()) Set(c->gameObject(), o.activeInHierarchy_);
        }
    };
    for (GameObject* r : scene.roots_) Flags::Set(*r, true);
    struct Walk {
        Lifecycle& lc;
        void Visit(GameObject& o) {
            if (o.activeInHierarchy_) {
                for (std::size_t i = 0; i < o.components_.size(); ++i) {
                    // Breaks instead of returning: the children are still visited, as some may
                    // have wakeAtLoad_ set.
                    if (!o.activeInHierarchy_) break;
                    Component& c = *o.components_[i];
                    lc.Wake(c);
                    if (!o.activeInHierarchy_) break;
                    lc.Enable(c);
                    lc.UpdateLive(c);
                }
            } else if (o.wakeAtLoad_) {
                // Awake only. When the object is activated later, Wake finds awoken_ set and
                // OnEnable runs without a second Awake.
                for (std::size_t i = 0; i < o.components_.size(); ++i) lc.Wake(*o.components_[i]);
            }
            for (std::size_t i = 0; i < o.transform().children().size(); ++i) Visit(o.transform().children()[i]->gameObject());
        }
    };
    Walk w{*this};
    // The size is read on each turn, so a root that a hook adds to the end of the list during the
    // load is visited too.
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) w.Visit(*scene.roots_[i]);
}

}  // namespace engine
