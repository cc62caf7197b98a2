/*
 * Each immunity runs as its own coroutine that raises the shared count, puts the immune layer and
 * the shield on, waits, and lowers the count again; the one that brings it to zero restores both.
 */
#include "battle/hero/Hero_Immune.h"

#include "battle/damage/Base_Data.h"
#include "engine/physics/LayerMask.h"

namespace {
void Show(engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
}  // namespace

void Hero_Immune::Awake() { layer = gameObject().layer(); }

void Hero_Immune::Immunity(float time) {
    const Base_Data* data = GetComponent<Base_Data>();
    if ((data && !data->isLife()) || !gameObject().activeInHierarchy()) return;
    StartCoroutine(IEImmunity(this, time));
}

engine::Routine Hero_Immune::IEImmunity(Hero_Immune* self, float time) {
    ++self->count;
    if (const int immune = engine::LayerMask::NameToLayer("ImmunityEnemy"); immune >= 0) self->gameObject().SetLayer(immune);
    Show(self->shieldObj, true);
    co_await engine::WaitForSeconds(time);
    --self->count;
    if (self->count <= 0) {
        self->gameObject().SetLayer(self->layer);
        Show(self->shieldObj, false);
    }
}

void Hero_Immune::OnObjectDestroyed() {
    StopAllCoroutines();
    // The stopped coroutines can no longer lower the count, so it is cleared here; otherwise
    // IsImmunity would stay true.
    count = 0;
    Show(shieldObj, false);
    gameObject().SetLayer(layer);
}
