#include "battle/enemy/Enemy_CollisionAttack.h"

#include <array>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/enemy/Enemy_Data.h"
#include "engine/runtime/LentList.h"
#include "core/state/GameSetup.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace {
// Stages 1 to 8 of the normal mode.
constexpr std::array<float, 8> kEasyStart{0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
}  // namespace

void Enemy_CollisionAttack::Awake() {
    if (!collider) collider = gameObject().GetComponent<engine::Collider2D>();
    if (!collider) engine::LogError("Enemy_CollisionAttack '{}' has no collider to touch with", gameObject().name);
    affect = gameObject().GetComponent<Enemy_Affect>();
    if (!skeleton) skeleton = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
}

void Enemy_CollisionAttack::OnObjectInited() {
    t = 0.0f;
    Caculate();
}

void Enemy_CollisionAttack::Caculate() {
    const int stage = GameSetup::stageSelected;
    damageCurrent = damage * (1.0f + ratioDamageWithStage * static_cast<float>(stage - 1)) *
                    Enemy_Data::DifficultyFactor(GameSetup::gameLevel) * 0.5f;
    if (GameSetup::gameMode == GameMode::normal && stage >= 1 && stage <= 8) damageCurrent *= kEasyStart[stage - 1];
    const GeneralUpgradeDatabase* upgrade =
        ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::decreaseDamageCollisionWithEnemy);
    damageCurrent *= 1.0f - (upgrade ? upgrade->GetCurrentValue() : 0.0f) / 100.0f;
}

void Enemy_CollisionAttack::Update() {
    if (t < timeAttack || (affect && affect->IsFreeze())) {
        t += engine::Time::deltaTime();
        return;
    }
    t = 0.0f;
    Attack();
}

void Enemy_CollisionAttack::Attack() {
    if (!collider) return;
    // Two lists, the one with triggers and then the one without: trigger parts are in the first
    // only, and a solid body is in both and so is hit twice. The second is the first without its
    // triggers, in the same order, so it is taken from the first rather than asked of the world.
    // Shared by every attacker, so a crowd's first contacts allocate nothing once the list has grown.
    static std::vector<engine::Collider2D*> keptFound;
    engine::LentList found(keptFound);
    collider->Overlap({.layerMask = layerTarget, .useTriggers = true}, *found);
    if (found->empty()) return;
    const std::size_t all = found->size();
    for (std::size_t i = 0; i < all; ++i) {
        if (engine::Collider2D* c = (*found)[i]; !c->isTrigger()) found->push_back(c);
    }
    if (!isBoss && skeleton && !stateAttack.empty()) {
        skeleton->state().SetAnimation(1, stateAttack, false);
        skeleton->state().AddEmptyAnimation(1, 0.2f, 0.0f);
    }
    // The hits may switch targets off; what to hit is settled before the first one lands.
    for (engine::Collider2D* c : *found) {
        if (auto* damageable = c->gameObject().GetComponent<IDamageable>()) {
            Damager hit{.damage = damageCurrent, .taker = this};
            damageable->TakeDamage(&hit);
        }
    }
}
