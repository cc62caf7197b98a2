/*
 * IEAction replaces the leap sequence: it holds the rotate flag up for the wind-up, then starts
 * the attack animation. The shot itself waits for Slam, which reads the hero's position afresh, so
 * the aim is not the one taken at the start.
 */
#include "opponents/bosses/actions/Boss3_CastSkillShoot.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/projectiles/Laser.h"
#include "core/audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

engine::Routine Boss3_CastSkillShoot::IEAction() {
    ComputeLeapTarget();
    rotate = true;
    co_await engine::WaitForSeconds(kWindUp);
    rotate = false;
    AudioManager::PlaySoundStatic("boss1_attack1");
    PlayAttack();
}

void Boss3_CastSkillShoot::Slam() {
    const engine::Vector3 b = transform().position();
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const engine::Vector3 h = hero ? hero->transform().position() : b;
    // The tower's up axis follows the line from the boss's position to the hero, not from the
    // tower's own.
    if (engine::Transform* tower = towerGun.Get()) tower->SetUp(h - b);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        // The skeleton is flipped by 180 degrees when the hero stands to the right.
        skeleton->transform().SetLocalEulerAngles({0.0f, h.x > b.x ? 180.0f : 0.0f, 0.0f});
    }
    if (engine::GameObject* laser = laserObj.Get()) {
        laser->SetActive(true);
        if (auto* beam = laser->GetComponent<Laser>()) {
            beam->layerTarget = layerTarget;
            beam->damager = NewDamager();
        }
    }
    SlamAftermath(false);
}
