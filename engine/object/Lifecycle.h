#pragma once
// The bookkeeping behind the lifecycle: activation and deactivation walks, the pending-Start
// list, the per-frame hook lists, and the destroy batch torn down at the end of the frame.
// Engine-internal: game code reaches it only through GameObject, Component and Destroy.
//
// Lists are never changed while they are walked: a behaviour started during a phase joins that
// phase's list only after the phase, and torn-down ones leave in the teardown.
#include <cstdint>
#include <vector>

#include "engine/object/ObjectRegistry.h"
#include "engine/runtime/CurrentInstance.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;

class Lifecycle : public CurrentInstance<Lifecycle> {
public:

    uint64_t NextCreationIndex() { return ++creationCounter_; }

    // Walks (pre-order, components in add order) run when active-in-hierarchy changes.
    void RefreshActive(GameObject& root);
    // A new component on an active object: Awake and OnEnable now.
    void ComponentAdded(Component& c);
    void EnabledChanged(Component& c);
    void LayerChanged(GameObject& obj);

    void MarkDestroy(GameObject& obj);
    void MarkDestroy(Component& c);
    bool HasPendingTeardown() const { return !destroyBatch_.empty(); }

    // Runs every pending Start, repeating until none is left.
    void FlushStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Tears down the destroy batch: every OnDisable, then every OnDestroy, then handles go empty,
    // then memory is freed. Destroys asked for during it join in.
    void Teardown();

    // Scene load and shutdown: the same two-pass teardown over whole root lists.
    void DisableTrees(const std::vector<GameObject*>& roots);
    void DestroyHooksTrees(const std::vector<GameObject*>& roots);
    void FreeTrees(std::vector<GameObject*>& roots);
    // Awake/OnEnable pass after a builder ran (wakeAtLoad objects get Awake while inactive).
    void WakeLoadedScene(Scene& scene);

    // Object is live for engine components: active in hierarchy, enabled, not destroy-pending.
    void UpdateLive(Component& c);

    // Set by the sequence module: stop a behaviour's routines (deactivation, destruction) and drop
    // its delayed calls (destruction).
    static inline void (*stopRoutines)(Behaviour&) = nullptr;
    static inline void (*dropInvokes)(Behaviour&) = nullptr;

    // How many behaviours take part in each per-frame list (for tests and the bench).
    std::size_t updateCount() const { return update_.items.size(); }
    std::size_t pendingStartCount() const { return pendingStart_.size(); }

private:
    struct PhaseList {
        std::vector<Behaviour*> items;
        std::vector<Behaviour*> joining;  // started while the list was being walked
        bool walking = false;
    };

    void Activate(GameObject& obj);
    void Deactivate(GameObject& obj);
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void QueueStart(Behaviour& b);
    void Join(Behaviour& b);
    void Insert(PhaseList& list, Behaviour& b);
    template <typename Call>
    void Run(PhaseList& list, Call call);
    void MarkTree(GameObject& obj);
    void MarkComponent(Component& c);
    void DisableTree(GameObject& obj);
    void DestroyHooksTree(GameObject& obj);
    void ReleaseTree(GameObject& obj);
    void ForgetTornDown();
    void Detach(GameObject& obj);
    static bool ByOrder(const Behaviour* a, const Behaviour* b);

    uint64_t creationCounter_ = 0;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> startBatch_;
    PhaseList fixed_, update_, late_;
    std::vector<ObjectHandle> destroyBatch_;
    std::vector<ObjectHandle> teardownWork_;
    std::vector<Object*> teardownObjects_;
};

}  // namespace engine
