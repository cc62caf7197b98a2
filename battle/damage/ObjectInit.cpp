#include "battle/damage/ObjectInit.h"

#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/IObjectInit.h"
#include "engine/runtime/LentList.h"
#include "engine/object/GameObject.h"

namespace {

// One walk for both directions, so set-up and clean-up can never disagree on who takes part.
// Inactive children sit out: they were not set up for this life either.
template <typename T>
void Collect(const engine::GameObject& object, std::vector<T*>& out) {
    object.GetComponents(out);
    for (engine::Transform* child : object.transform().children()) {
        const engine::GameObject& c = child->gameObject();
        if (c.activeSelf()) Collect(c, out);
    }
}

// The parts of the call under way, shared by every object so that set-up and clean-up allocate
// nothing once the lists have grown; a call reached from inside another takes a fresh list.
std::vector<IObjectInit*> g_initParts;
std::vector<IObjectDestroyed*> g_destroyParts;

}  // namespace

void ObjectInit::Awake() {
    if (initAwake) InitObject();
}

void ObjectInit::InitObject() {
    engine::LentList lent(g_initParts);
    std::vector<IObjectInit*>& parts = *lent;
    Collect(gameObject(), parts);
    for (IObjectInit* part : parts) part->OnObjectInited();
}

void ObjectInit::DestroyObject() {
    // Taken before the switch-off: a disable hook may switch a child off.
    engine::LentList lent(g_destroyParts);
    std::vector<IObjectDestroyed*>& parts = *lent;
    Collect(gameObject(), parts);
    engine::GameObject& object = gameObject();
    object.SetActive(false);
    // Destruction is deferred to the frame's end, so the collected parts outlive these calls.
    for (IObjectDestroyed* part : parts) part->OnObjectDestroyed();
    if (onDestroyed) {
        // A listener may set a new one for the next life; it must not be lost to this call.
        auto listener = onDestroyed;
        listener(object);
    }
}
