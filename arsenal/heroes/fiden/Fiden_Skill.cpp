/*
 * Runs two coroutines for each cast: a timer that holds the skilling flag, and an endless rain
 * that the timer stops when the duration is over. The duration comes from the hero's current data.
 * Each meteor is taken from the pool, given the skill's damage and sent to a random point around
 * this object.
 */
#include "arsenal/heroes/fiden/Fiden_Skill.h"

#include <cmath>
#include <numbers>

#include "arsenal/heroes/fiden/FidenMetoer.h"
#include "battle/hero/Hero_Data.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/heroes/FidenDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

float Fiden_Skill::timeAction() const {
    const Hero_Data* owner = data.Get();
    const auto* stats = owner ? dynamic_cast<const FidenData*>(owner->currentData.get()) : nullptr;
    // Without a hero, or with data of another type, the duration is 0.
    return stats ? stats->timeMainSkill : 0.0f;
}

void Fiden_Skill::Action() {
    Hero_Skill::Action();
    // Ends both the old timer and its rain. An old timer left running would clear the skilling
    // flag in the middle of the new cast.
    StopAllCoroutines();
    StartCoroutine(IEAction(this));
}

void Fiden_Skill::OnObjectDestroyed() {
    Hero_Skill::OnObjectDestroyed();
    // The flag is cleared here as well, since a destroyed hero's timer may not reach the line that
    // does it.
    SetIsSkilling(false);
}

engine::Routine Fiden_Skill::IEAction(Fiden_Skill* self) {
    AudioManager::PlaySoundStatic("BABY ROAR 4");
    self->SetIsSkilling(true);
    // The handle is kept because the rain has no end of its own.
    self->fireAction = self->StartCoroutine(IERain(self));
    co_await engine::WaitForSeconds(self->timeAction());
    self->StopCoroutine(self->fireAction);
    self->SetIsSkilling(false);
}

engine::Routine Fiden_Skill::IERain(Fiden_Skill* self) {
    for (;;) {
        for (int i = 0; i < kMeteorsPerGap; ++i) {
            const float angle = engine::Random::Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
            // Drawing the distance evenly crowds the meteors towards the centre: half of them fall
            // within 4, which is only a quarter of the circle's area.
            const float distance = engine::Random::Range(0.0f, kRainRadius);
            const engine::Vector3 point =
                self->transform().position() + engine::Vector3(std::cos(angle), std::sin(angle), 0.0f) * distance;
            self->CallRocket(point, kMeteorOffset);
        }
        co_await engine::WaitForSeconds(kRainGap);
    }
}

void Fiden_Skill::CallRocket(const engine::Vector3& point, const engine::Vector3& offset,
                             std::function<void()> callback) {
    // For a point at (0, 4) the meteor appears at (5, 14), about 11.2 away, and comes down at a
    // slant.
    engine::GameObject* rocket = PoolingManager::GetObjectPooled(rocketSource, point + offset);
    auto* meteor = rocket ? rocket->GetComponent<FidenMetoer>() : nullptr;
    if (!meteor) return;
    // Set before Fire, which can land the meteor at once.
    meteor->damager = damager();
    meteor->Fire(point, kMeteorSpeed, std::move(callback));
}
