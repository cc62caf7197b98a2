#pragma once
// A talent's table: its identity and whether it has been shown to the player yet. The per-level
// values and texts come with the talent tables themselves.
#include "core/state/GameEnums.h"

class TalentDatabase {
public:
    virtual ~TalentDatabase() = default;

    TalentID talentID = TalentID::magnetic;

    bool firstAppear() const;
    void SetFirstAppear(bool value);
};
