/*
 * Listens for talent changes and, when the changed talent stands at kTopLevel or above and this
 * hero is active, damages the damageable targets around it and spawns the wave effect at its
 * position.
 */
#include "battle/hero/Hero_ShockWave.h"

#include <any>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/run/GamePlay_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"

engine::Vector2 Hero_ShockWave::posCheck() const {
    const engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

void Hero_ShockWave::Start() {
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) {
        // The pointer form of any_cast gives null for an argument of another type, so such an
        // event is ignored instead of throwing.
        if (const auto* id = std::any_cast<TalentID>(&argument)) OnTalentChanged(*id);
    });
}

void Hero_ShockWave::OnTalentChanged(TalentID talentID) {
    if (GamePlay_Data::GetLevelTalent(talentID) < kTopLevel || !gameObject().activeInHierarchy()) return;
    std::vector<engine::Ref<engine::GameObject>> found;
    for (engine::GameObject* target : FindTargets()) found.emplace_back(target);
    // Walks refs gathered before the first hit, so a target gone by its turn is skipped.
    for (const auto& ref : found) {
        auto* damageable = ref ? ref->GetComponent<IDamageable>() : nullptr;
        if (!damageable) continue;
        Damager hit{.damage = kDamage, .taker = this};
        damageable->TakeDamage(&hit);
    }
    if (sockWaveSource) PoolingManager::GetObjectPooled(sockWaveSource, transform().position());
}
