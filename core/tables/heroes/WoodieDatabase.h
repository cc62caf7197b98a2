#pragma once
#include "core/tables/HeroDatabase.h"

struct WoodieData : ClonedAs<WoodieData, HeroData> {
    int countActiveMainSkill = 0;

    void ReadFields(const TableReader& in) override {
        HeroData::ReadFields(in);
        in.Read("countActiveMainSkill", countActiveMainSkill);
    }
};

class WoodieDatabase : public HeroDatabase {
public:
    WoodieDatabase();

    int priceUpgrade() const override { return PriceUpgradeAt(level()); }
    // The skill's count grows by three tenths a level, rounded half to even.
    std::unique_ptr<HeroData> GetData() const override;
    std::string GetDescribeSkill(int skill) const override;
};
