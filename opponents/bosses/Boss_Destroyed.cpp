/*
 * Carries a boss from the knock-down signal to its exit. The listener set in Awake counts the kill
 * and starts one coroutine, which switches the collider off, spawns the drops and the explosion,
 * then plays the death, fades the skeleton and hands the object to its ObjectInit.
 * OnObjectDestroyed switches the collider on again, so a pooled boss starts its next life solid.
 */
#include "opponents/bosses/Boss_Destroyed.h"

#include "battle/damage/Base_TakeDamage.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "menu/quests/QuestValue.h"

void Boss_Destroyed::Apply(const Def& def) {
    stateDie = def.stateDie;
    soundDie = def.soundDie;
    explosiveSource = def.explosiveSource;
    ancientCoinItemSource = def.ancientCoinItemSource;
    equipmentItemSource = def.equipmentItemSource;
    itemSources = def.itemSources;
    itemSourcesLast = def.itemSourcesLast;
    rejectGift = def.rejectGift;
}

void Boss_Destroyed::Awake() {
    col = GetComponent<engine::Collider2D>();
    init = GetComponent<ObjectInit>();
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    controller = GetComponent<Boss_Controller>();
    if (auto* intake = GetComponent<Base_TakeDamage>()) {
        intake->onKnockedDown.AddListener(*this, [this] { OnKnockedDown(); });
    } else {
        engine::LogWarningOnce("Boss_Destroyed.intake", "{}: a boss without Base_TakeDamage never falls", gameObject().Path());
    }
}

void Boss_Destroyed::OnObjectDestroyed() {
    if (col) col->SetEnabled(true);
}

void Boss_Destroyed::OnKnockedDown() {
    QuestValue::SetCountKillEnemies(QuestValue::countKillEnemies() + 1);
    StartCoroutine(IEDie());
}

void Boss_Destroyed::SpawnGifts() {
    const engine::Vector3 at = transform().position();
    // Scatters each drop at a random point within 2 units of the boss, so that several do not pile
    // up on one spot.
    auto drop = [&at](const engine::TemplateRef& source) {
        const engine::Vector2 offset = engine::Random::insideUnitCircle() * 2.0f;
        PoolingManager::GetObjectPooled(source, at + engine::Vector3(offset.x, offset.y, 0.0f));
    };
    // The last-boss flag is read here, before the object is destroyed, because Boss_Controller
    // clears it at that point.
    for (const engine::TemplateRef& source : isLastBoss() ? itemSourcesLast : itemSources) drop(source);
    if (engine::Random::Range(0, 100) < 30) drop(ancientCoinItemSource);
    if (equipmentItemSource) {
        const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::spawnEquipmentOnKillBoss);
        const float chance = upgrade ? upgrade->GetCurrentValue() : 0.0f;
        // The upgrade's value is a percentage: at 15, a draw below 15 out of 100 drops the item.
        // Without the upgrade the chance is 0, and no draw falls below that.
        if (engine::Random::Range(0.0f, 100.0f) < chance) drop(equipmentItemSource);
    }
}

engine::Routine Boss_Destroyed::IEDie() {
    // Off at once, so the body no longer collides during the waits and the fade.
    if (col) col->SetEnabled(false);
    // Rejecting gifts skips the drops alone; the explosion still comes and the kill has already
    // been counted.
    if (!rejectGift) SpawnGifts();
    PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    co_await engine::WaitForSeconds(0.5f);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get(); skeleton && !stateDie.empty()) {
        skeleton->state().SetAnimation(2, stateDie, false);
    }
    if (!soundDie.empty()) AudioManager::PlaySoundStatic(soundDie);
    co_await engine::WaitForSeconds(1.0f);
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->SetColor(engine::Color(1, 1, 1, alpha));
        // Alpha loses the elapsed seconds, so the fade takes about 1 s at any frame rate; with the
        // waits of 0.5 s and 1 s the whole fall lasts about 2.5 s.
        alpha -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->state().ClearTracks();
    // The switch-off ends this sequence, so the colour for the next life is set first.
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->SetColor(engine::Color::white);
    if (ObjectInit* hub = init.Get()) {
        hub->DestroyObject();
    } else {
        gameObject().SetActive(false);
    }
}
