#pragma once
#include "core/helpers/TextColor.h"
#include "core/tables/heroes/TimedSkillHeroDatabase.h"

struct KanikaData : TimedSkillHeroData<KanikaData> {};

class KanikaDatabase : public TimedSkillHeroDatabase<KanikaData> {
public:
    KanikaDatabase() : TimedSkillHeroDatabase(TextColor::timeColor) {}

    // Owning Kanika ends her offer, so the board is switched off before the unlock is announced.
    void Unlock() override;
};
