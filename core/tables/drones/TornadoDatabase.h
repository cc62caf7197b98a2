/*
 * Gives the Tornado drone its skill damage and tornado count, and the table that prices and
 * describes them.
 */
#pragma once
#include "core/tables/DroneDatabase.h"

#include <array>

struct TornadoData : ClonedAs<TornadoData, DroneData> {
    float damageSkill = 0.0f;
    int countTornadoSkill = 0;

    void ReadFields(const TableReader& in) override {
        DroneData::ReadFields(in);
        in.Read("damageSkill", damageSkill);
        in.Read("countTornadoSkill", countTornadoSkill);
    }
};

class TornadoDatabase : public DroneDatabase {
public:
    // Coron's prices too.
    static constexpr std::array<int, 10> kPrices{2000, 2400, 2900, 3500, 4200, 5100, 6200, 7500, 9000, 10800};

    // ReadFields is virtual, so a TornadoData here makes reading pick up the two extra fields.
    TornadoDatabase() { data = std::make_unique<TornadoData>(); }

    int priceUpgrade() const override { return PriceFrom(kPrices); }
    std::unique_ptr<DroneData> GetData() const override;
    std::string describeSkill() const override;
};
