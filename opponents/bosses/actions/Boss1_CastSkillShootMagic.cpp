/*
 * Watches the fill of the health bar and starts a cast once the countdown has run out. Show
 * switches the aura and the shooter together; the shooter's isDone rises in CastSkill and falls
 * after the volley, and that fall lets Update hide both again.
 */
#include "opponents/bosses/actions/Boss1_CastSkillShootMagic.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void Boss1_CastSkillShootMagic::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (!_blood) _blood = gameObject().GetComponentInChildren<Blood>(true);
}

void Boss1_CastSkillShootMagic::Show(bool on) {
    if (engine::GameObject* fx = _auraCastFx.Get()) fx->SetActive(on);
    if (Boss1_ShootMagic* shooter = _boss1ShootMagic.Get()) shooter->gameObject().SetActive(on);
}

void Boss1_CastSkillShootMagic::Update() {
    _timingShoot -= engine::Time::deltaTime();
    if (_timingShoot <= 0.0f) {
        const Blood* blood = _blood.Get();
        const engine::ui::Image* bar = blood ? blood->hpBar.Get() : nullptr;
        // Leaving here keeps the countdown spent, so a fill of 0.51 waits and the first frame at
        // 0.5 casts without delay.
        if (!bar || bar->fillAmount() > 0.5f) return;
        if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
            engine::AnimationState& s = skeleton->state();
            const float duration = s.SetAnimation(1, stateCastSkill, false).duration();
            s.AddEmptyAnimation(1, 0.0f, duration);
        }
        // Comes before CastSkill so that the shooter's object is active when its animation is
        // asked to play.
        Show(true);
        if (Boss1_ShootMagic* shooter = _boss1ShootMagic.Get()) shooter->CastSkill();
        _timingShoot = kEvery;
    } else if (const Boss1_ShootMagic* shooter = _boss1ShootMagic.Get(); shooter && !shooter->isDone) {
        Show(false);
    }
}
