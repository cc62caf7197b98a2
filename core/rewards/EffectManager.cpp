/*
 * Starts a burst of icons from one place to another and plays a sound through the callback given
 * to it. The four public forms differ only in currency and in whether a target is given; Pop does
 * the work for all of them through Instance.
 */
#include "core/rewards/EffectManager.h"

#include "core/audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "menu/effects/BonusEffect.h"

void EffectManager::Awake() {
    Instance = this;
    if (!bonusEffect) bonusEffect = GetComponent<BE::BonusEffect>();
}

void EffectManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void EffectManager::GoldPop(const engine::Transform& from) { Pop(from, nullptr, false); }

void EffectManager::GemPop(const engine::Transform& from) { Pop(from, nullptr, true); }

void EffectManager::GoldPop(const engine::Transform& from, const engine::Transform& to) { Pop(from, &to, false); }

void EffectManager::GemPop(const engine::Transform& from, const engine::Transform& to) { Pop(from, &to, true); }

void EffectManager::Pop(const engine::Transform& from, const engine::Transform* to, bool gem) {
    EffectManager* self = Instance.Get();
    if (!self) return;
    BE::BonusEffect* burst = self->bonusEffect.Get();
    // Without a given target the icons fly to the currency's own counter; if that is unset too,
    // nothing is shown.
    const engine::Transform* target = to ? to : (gem ? self->gemTrans.Get() : self->goldTrans.Get());
    if (!burst || !target) return;
    // Gems land with the gold sound too; its repeat guard keeps a burst to one a tenth of a second.
    burst->Show(from, *target, gem ? self->gemIcon : self->goldIcon,
                [] { AudioManager::PlaySoundStatic("gold"); });
}
