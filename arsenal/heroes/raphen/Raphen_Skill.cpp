/*
 * Runs the skill as a countdown that drives a loader bar. Action starts IEAction afresh, which
 * raises the skilling flag, shrinks the bar frame by frame and lowers the flag at the end.
 * SetIsSkilling shows and hides the loader with the flag, so destruction hides it too.
 */
#include "arsenal/heroes/raphen/Raphen_Skill.h"

#include <algorithm>

#include "battle/hero/Hero_Data.h"
#include "core/audio/AudioManager.h"
#include "core/tables/heroes/CowBoyDatabase.h"
#include "core/tables/heroes/RaphenDatabase.h"
#include "engine/time/Time.h"

float Raphen_Skill::timeAction() const {
    const Hero_Data* owner = data.Get();
    const HeroData* stats = owner ? owner->currentData.get() : nullptr;
    if (const auto* raphen = dynamic_cast<const RaphenData*>(stats)) return raphen->timeMainSkill;
    if (const auto* cowboy = dynamic_cast<const CowBoyData*>(stats)) return cowboy->timeMainSkill;
    return 0.0f;
}

void Raphen_Skill::SetIsSkilling(bool value) {
    Hero_Skill::SetIsSkilling(value);
    if (loaderObj) loaderObj->SetActive(value);
}

void Raphen_Skill::SetFill(float value) {
    fill = value;
    if (!loader) return;
    const engine::Vector3 scale = loader->transform().localScale();
    loader->transform().SetLocalScale(engine::Vector3(value, scale.y, scale.z));
}

void Raphen_Skill::Action() {
    Hero_Skill::Action();
    // Drops a countdown still running, which would otherwise end the new skill early.
    StopAllCoroutines();
    StartCoroutine(IEAction(this));
}

void Raphen_Skill::OnObjectDestroyed() {
    Hero_Skill::OnObjectDestroyed();
    SetIsSkilling(false);
}

engine::Routine Raphen_Skill::IEAction(Raphen_Skill* self) {
    AudioManager::PlaySoundStatic("raphen_skill");
    self->SetIsSkilling(true);
    const float duration = self->timeAction();
    float remaining = duration;
    self->SetFill(1.0f);
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime();
        // The clamp catches the last frame's overshoot: 0.01 s left less a 0.02 s frame would give
        // a negative width. With 4 s left of 8 the fill is 0.5.
        self->SetFill(duration > 0.0f ? std::max(0.0f, remaining) / duration : 0.0f);
        co_await engine::NextFrame();
    }
    self->SetIsSkilling(false);
}
