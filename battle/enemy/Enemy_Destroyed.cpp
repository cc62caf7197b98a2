/*
 * Takes a knocked-down enemy out of play in a single coroutine, started by the intake's event that
 * Awake listens to. The object leaves play before the explosion, sound and drops, which then run
 * without another wait. The explosion is a virtual step, so a derived enemy can change it and keep
 * the rest. Drops are separate rolls: one weighted gem, thinned by how many of its kind are
 * counted, then three upgrade items.
 */
#include "battle/enemy/Enemy_Destroyed.h"

#include "battle/damage/Base_TakeDamage.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"
#include "menu/quests/QuestValue.h"

namespace {
// A missing upgrade table reads as 0, which the drop roll treats as no chance at all.
float UpgradeValue(GeneralUpgradeID id) {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(id);
    return upgrade ? upgrade->GetCurrentValue() : 0.0f;
}
}  // namespace

void Enemy_Destroyed::Awake() {
    if (!skeleton) skeleton = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (!collider) collider = gameObject().GetComponent<engine::Collider2D>();
    if (auto* intake = gameObject().GetComponent<Base_TakeDamage>()) {
        intake->onKnockedDown.AddListener(*this, [this] { OnKnockedDown(); });
    }
}

// Falls one percent for every two gems, by integer division, and stops at 5: a count of 0 gives
// 100, 50 gives 75, 189 gives 6, and 190 or more gives 5.
int Enemy_Destroyed::DiamondChance(int count) { return count / 2 < 95 ? 100 - count / 2 : 5; }

// Walks the running sum of weights until it passes the roll. With weights 50, 30 and 20, a roll of
// 49 takes the first entry and 50 the second, since 50 is not above 50. An entry of weight 0 is
// never picked.
const DiamondStruct* Enemy_Destroyed::PickDiamond(int roll) const {
    int sum = 0;
    for (const DiamondStruct& d : diamondStructs) {
        sum += d.percentage;
        if (sum > roll) return &d;
    }
    return nullptr;
}

void Enemy_Destroyed::OnKnockedDown() {
    QuestValue::SetCountKillEnemies(QuestValue::countKillEnemies() + 1);
    // The quest count above goes up even for an inactive object; only the death sequence needs it
    // active.
    if (gameObject().activeInHierarchy()) StartCoroutine("destroyed", IEDestroyed());
}

engine::Routine Enemy_Destroyed::IEDestroyed() {
    co_await engine::WaitForEndOfFrame();
    if (skeleton) {
        skeleton->state().ClearTracks();
        skeleton->skeleton().SetToSetupPose();
        if (!die.empty()) {
            // The wait lasts as long as the clip itself, so a longer death animation also delays
            // the drops. Without a clip name the sequence goes straight on.
            const float duration = skeleton->state().SetAnimation(1, die, false).duration();
            co_await engine::WaitForSeconds(duration);
        }
    }
    if (collider) collider->SetEnabled(false);
    // Leaving play ends this sequence at its next wait; the rest runs now.
    if (!objectInit) objectInit = gameObject().GetComponent<ObjectInit>();
    // Add no wait from here on: the coroutine would stop there and the explosion, sound and drops
    // after it would be lost.
    if (objectInit) {
        objectInit->DestroyObject();
    } else {
        gameObject().SetActive(false);
    }
    // Wipes the death pose so the object doesn't start its next life in the last frame of the
    // animation.
    if (skeleton) {
        skeleton->state().ClearTracks();
        skeleton->skeleton().SetToSetupPose();
    }
    SpawnDestroyExplosive();
    if (!soundDies.empty()) {
        AudioManager::PlaySoundStatic(soundDies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundDies.size())))]);
    }
    Drop();
}

void Enemy_Destroyed::SpawnDestroyExplosive() {
    PoolingManager::GetObjectPooled(explosiveSource, transform().position());
}

void Enemy_Destroyed::Drop() {
    const engine::Vector3 at = transform().position();
    int total = 0;
    for (const DiamondStruct& d : diamondStructs) total += d.percentage;
    // Without weights there is no range to roll in, so the gem is skipped while the upgrade drops
    // below still get their turn.
    if (total > 0) {
        const DiamondStruct* pick = PickDiamond(engine::Random::Range(0, total));
        // The weighted roll picks the kind first, then a second roll decides whether it appears. A
        // failed second roll drops no gem; it doesn't try another kind.
        if (pick && pick->source && engine::Random::Range(0, 100) < DiamondChance(GamePlay_Data::GetCountDiamond(pick->source.name()))) {
            if (engine::GameObject* gem = PoolingManager::GetObjectPooled(pick->source, at)) {
                if (auto* diamond = gem->GetComponent<ItemDiamond>(); diamond && GamePlay_Controller::Instance) {
                    GamePlay_Controller::Instance->listDiamond.push_back(diamond);
                }
            }
        }
    }
    // The upgrade's value is a chance in percent. The roll lies in [0, 100), so 0 never drops and
    // 100 always does. The random offset scatters items within half a unit of the enemy.
    auto drop = [&at](const engine::TemplateRef& source, GeneralUpgradeID id) -> engine::GameObject* {
        if (!source || engine::Random::RangeHalfOpen(0.0f, 100.0f) >= UpgradeValue(id)) return nullptr;
        const engine::Vector2 r = engine::Random::insideUnitCircle() * 0.5f;
        return PoolingManager::GetObjectPooled(source, at + engine::Vector3(r.x, r.y, 0.0f));
    };
    drop(ancientCoinItemSource, GeneralUpgradeID::spawnAncientCoinOnKillEnemy);
    drop(goldItemSource, GeneralUpgradeID::spawnGoldOnKillEnemy);
    // This gem joins the stage's diamond list just like the weighted one; the coin and gold drops
    // don't.
    if (engine::GameObject* gem = drop(gemItemSource, GeneralUpgradeID::spawnGemOnKillEnemy)) {
        if (auto* diamond = gem->GetComponent<ItemDiamond>(); diamond && GamePlay_Controller::Instance) {
            GamePlay_Controller::Instance->listDiamond.push_back(diamond);
        }
    }
}

// Undoes the switch-off made in the death sequence, so a reused enemy can be touched again.
void Enemy_Destroyed::OnObjectDestroyed() {
    if (collider) collider->SetEnabled(true);
}
