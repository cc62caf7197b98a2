/*
 * Adds Fronzy's freeze times, skill range and skill damage to the common drone stats, with the
 * table that serves them by level.
 */
#pragma once
#include "core/tables/DroneDatabase.h"

struct FronzyData : ClonedAs<FronzyData, DroneData> {
    // Kept apart from timeFreezeSkill: level growth and the skill text leave this one out.
    float timeFreeze = 0.0f;
    float timeFreezeSkill = 0.0f;
    float rangeFreezeSkill = 0.0f;
    float damageSkill = 0.0f;

    void ReadFields(const TableReader& in) override {
        DroneData::ReadFields(in);
        in.Read("timeFreeze", timeFreeze);
        in.Read("timeFreezeSkill", timeFreezeSkill);
        in.Read("rangeFreezeSkill", rangeFreezeSkill);
        in.Read("damageSkill", damageSkill);
    }
};

class FronzyDatabase : public DroneDatabase {
public:
    // Must be a FronzyData, since GetData and describeSkill cast to it.
    FronzyDatabase() { data = std::make_unique<FronzyData>(); }

    int priceUpgrade() const override;
    // The freeze of the skill lasts a tenth of a second longer each level.
    std::unique_ptr<DroneData> GetData() const override;
    std::string describeSkill() const override;
};
