/*
 * Keeps a cloud trailing a followed object while a routine drops bolts on enemies near it. The
 * packet, mask and duration have to be set before Fire, which starts the countdown. The search is
 * centred on the cloud's own current position, so the struck area drifts along with it.
 */
#include "arsenal/heroes/hadad/CloundThunder_Hadad_Skill.h"

#include <algorithm>

#include "arsenal/heroes/hadad/LightningStrike_Hadad.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

engine::Vector2 CloundThunder_Hadad_Skill::posCheck() const {
    return GameExtension::ToPosition2D(transform().position());
}

void CloundThunder_Hadad_Skill::SetFollow(engine::GameObject& o) { targetFollow = &o.transform(); }

void CloundThunder_Hadad_Skill::Fire() {
    StopAllCoroutines();
    StartCoroutine(IEStrike(this));
}

void CloundThunder_Hadad_Skill::LateUpdate() {
    const engine::Transform* followed = targetFollow.Get();
    // When the followed object is gone the cloud stays where it is and goes on striking.
    if (!followed) return;
    engine::Transform& t = transform();
    const engine::Vector3 at = t.position();
    // At a frame of 0.02 s the cloud covers 0.04 of the remaining gap. The clamp matters for
    // frames over 0.5 s, which would otherwise carry it past its place.
    const float k = std::clamp(kFollow * engine::Time::deltaTime(), 0.0f, 1.0f);
    t.SetPosition(at + (followed->position() + offset - at) * k);
}

engine::Routine CloundThunder_Hadad_Skill::IEStrike(CloundThunder_Hadad_Skill* self) {
    // Time runs down whether or not a target is found; 1 s gives about 20 chances to strike.
    for (float t = self->timeSkill; t > 0.0f; t -= kStep) {
        if (engine::GameObject* target = self->FindTarget()) {
            engine::GameObject* o = PoolingManager::GetObjectPooled(self->lightningSource, self->transform().position());
            if (auto* bolt = o ? o->GetComponent<LightningStrike_Hadad>() : nullptr) {
                bolt->damager = self->damager.Clone();
                // The staff uses the same bolt class with jumps, so a count left on a pooled bolt
                // has to be cleared.
                bolt->spread = 0;
                bolt->layerTarget = self->layerTarget;
                bolt->Fire(self->transform(), *target);
            }
        }
        co_await engine::WaitForSeconds(kStep);
    }
    self->gameObject().SetActive(false);
}
