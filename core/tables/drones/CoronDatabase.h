/*
 * Adds the skill's time and damageHeal to the common drone stats, with the table that prices and
 * describes them.
 */
#pragma once
#include "core/tables/DroneDatabase.h"

struct CoronData : ClonedAs<CoronData, DroneData> {
    float timeSkill = 0.0f;
    float damageHeal = 0.0f;

    void ReadFields(const TableReader& in) override {
        DroneData::ReadFields(in);
        in.Read("timeSkill", timeSkill);
        in.Read("damageHeal", damageHeal);
    }
};

class CoronDatabase : public DroneDatabase {
public:
    /* GetData and describeSkill cast to CoronData, so data must hold that type. */
    CoronDatabase() { data = std::make_unique<CoronData>(); }

    int priceUpgrade() const override;
    std::unique_ptr<DroneData> GetData() const override;
    std::string describeSkill() const override;
};
