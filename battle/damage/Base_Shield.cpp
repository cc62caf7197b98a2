/*
 * Each call starts its own timer, which raises the count, waits and lowers it again; the visible
 * shield follows the count.
 */
#include "battle/damage/Base_Shield.h"

namespace {
void Show(engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
}  // namespace

void Base_Shield::Shield(float time) {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(IEShield(this, time));
}

engine::Routine Base_Shield::IEShield(Base_Shield* self, float time) {
    ++self->count;
    Show(self->shieldObj, true);
    co_await engine::WaitForSeconds(time);
    --self->count;
    Show(self->shieldObj, self->count > 0);
}

void Base_Shield::OnObjectDestroyed() { Reset(); }

void Base_Shield::OnDisable() { Reset(); }

void Base_Shield::Reset() {
    // Timers stop before the count is cleared; one left running would later take it to -1.
    StopAllCoroutines();
    count = 0;
    Show(shieldObj, false);
}
