/*
 * Extends the slash fan attack fields with one more damage ratio, keeping the inherited describe
 * text.
 */
#pragma once
#include "core/tables/talents/SlashFanTalentDatabase.h"

class VoBeoDatas : public SlashFanAttackDatabase {
public:
    // The blast of the summon's landing.
    float ratioDamageApear = 0.0f;

    void ReadFields(const TableReader& in) override {
        SlashFanAttackDatabase::ReadFields(in);
        in.Read("ratioDamageApear", ratioDamageApear);
    }
};
