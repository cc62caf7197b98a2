/*
 * Reads equipment bonuses and adds them up field by field. A default record is all zeros and
 * changes nothing when added, and 10 per cent with 5 gives 15, not 15.5. A new percentage must
 * also go into operator+= and ReadFields, or totals and reading will miss it.
 */
#pragma once
// The percentages a piece of equipment adds to the hero, in per cent.
#include "core/tables/TableReader.h"

struct EquipmentData {
    float percentageDamage = 0.0f;
    float percentageDamageSkill = 0.0f;
    float percentageCrit = 0.0f;
    float percentageHp = 0.0f;
    float percentageReduceTimeLoadSkill = 0.0f;
    float percentageMovement = 0.0f;

    EquipmentData& operator+=(const EquipmentData& other) {
        percentageDamage += other.percentageDamage;
        percentageDamageSkill += other.percentageDamageSkill;
        percentageCrit += other.percentageCrit;
        percentageHp += other.percentageHp;
        percentageReduceTimeLoadSkill += other.percentageReduceTimeLoadSkill;
        percentageMovement += other.percentageMovement;
        return *this;
    }
    // a is taken by value, so the caller's operands stay unchanged.
    friend EquipmentData operator+(EquipmentData a, const EquipmentData& b) { return a += b; }
    // Compares the floats exactly, and takes in new fields by itself.
    friend bool operator==(const EquipmentData&, const EquipmentData&) = default;

    void ReadFields(const TableReader& in) {
        in.Read("percentageDamage", percentageDamage);
        in.Read("percentageDamageSkill", percentageDamageSkill);
        in.Read("percentageCrit", percentageCrit);
        in.Read("percentageHp", percentageHp);
        in.Read("percentageReduceTimeLoadSkill", percentageReduceTimeLoadSkill);
        in.Read("percentageMovement", percentageMovement);
    }
};
