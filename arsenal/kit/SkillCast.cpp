/*
 * Reads a hero's cast time and waits it out; frame time comes off before each yield, so 0.05 s at
 * 0.02 s a frame takes three frames.
 */
#include "arsenal/kit/SkillCast.h"

#include "battle/hero/Hero_Data.h"
#include "core/tables/HeroDatabase.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"

float SkillCast::TimeSkillCast(const Hero_Data* owner) {
    return owner && owner->currentData ? owner->currentData->timeSkillCast : 0.0f;
}

engine::Routine SkillCast::IECountDown(float seconds) {
    while (seconds > 0.0f) {
        seconds -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}
