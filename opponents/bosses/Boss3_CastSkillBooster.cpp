/*
 * Watches the health bar each frame and turns its fall into one event and one timed glow.
 */
#include "opponents/bosses/Boss3_CastSkillBooster.h"

#include "core/events/EventDispatcher.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void Boss3_CastSkillBooster::Awake() {
    if (!_blood) _blood = gameObject().GetComponentInChildren<Blood>(true);
}

void Boss3_CastSkillBooster::Update() {
    if (!_skillWasCast) {
        const Blood* blood = _blood.Get();
        const engine::ui::Image* bar = blood ? blood->hpBar.Get() : nullptr;
        if (bar && bar->fillAmount() <= 0.3f) {
            _canCastSkill = kAura;
            EventDispatcher::PostEvent(EventID::BossNew3CastSkill);
            _skillWasCast = true;
        }
    }
    // The timer runs on below zero. From its initial 0 the first elapsed time takes it negative,
    // which keeps the glow off until the trigger lifts it to 10.
    _canCastSkill -= engine::Time::deltaTime();
    if (engine::GameObject* glow = fx.Get()) {
        const bool on = _canCastSkill >= 0.0f;
        if (glow->activeSelf() != on) glow->SetActive(on);
    }
}
