#pragma once
// The cast time of a hero's skill: the hero's current `timeSkillCast`, counted down by the frame
// time on a copy of its own, so that the stat stays whole for the next cast.
#include "engine/sequence/Routine.h"

class Hero_Data;

class SkillCast {
public:
    // 0 without an owner or stats.
    static float TimeSkillCast(const Hero_Data* owner);
    // A timed sequence to await: one frame at a time while the copy is above 0 (no frame at all
    // for 0 or less).
    static engine::Routine IECountDown(float seconds);
};
