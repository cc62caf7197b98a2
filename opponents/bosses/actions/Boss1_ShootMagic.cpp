/*
 * Fires a volley in two steps: CastSkill starts the animation and raises isDone, then the
 * animation's event reaches PreludeBullet, which creates the balls and lowers it. The flag falls
 * even when there is no bullet template, so a caller watching it is released.
 */
#include "opponents/bosses/actions/Boss1_ShootMagic.h"

#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/projectiles/Boss1_Bullet.h"

Damager Boss1_ShootMagic::damager() {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseSkillDamageSpirit);
    const float v = upgrade ? upgrade->GetCurrentValue() : 0.0f;
    const Boss1_Bullet* ball = bullet ? bullet.Root()->GetComponent<Boss1_Bullet>() : nullptr;
    const float base = ball ? ball->damage : 0.0f;
    // The upgrade counts as a percentage: base 200 with value 15 gives 200 x 1.15 = 230. Without
    // upgrade data the base stays as it is, and without a ball on the template it is 0.
    return Damager{.damage = base * (1.0f + v / 100.0f), .taker = this};
}

void Boss1_ShootMagic::CastSkill() {
    // Starting at time 0 replays the clip from its beginning, so a repeated cast meets the event
    // again.
    if (castSkill) castSkill->Play("PreloadBulletSkillBoss", 0, 0.0f);
    isDone = true;
}

void Boss1_ShootMagic::PreludeBullet() {
    if (bullet) {
        for (const engine::Ref<engine::Transform>& muzzle : posShoot) {
            if (!muzzle) continue;
            engine::GameObject& shot = engine::Instantiate(bullet, muzzle->position(), transform().rotation());
            if (auto* ball = shot.GetComponent<Boss1_Bullet>()) {
                ball->isBoss = true;
                ball->castSkill = false;
                ball->damager = damager();
                ball->layerTarget = layerTarget;
            }
        }
    }
    isDone = false;
}

void Boss1_ShootMagic::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is("PreludeBullet")) PreludeBullet();
}
