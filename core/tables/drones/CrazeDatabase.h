/*
 * Reads, scales, prices and describes the tornado skill in two templates, which Craze completes
 * with no members of its own. ReadFields fills the record the constructor stored; GetData scales a
 * separately owned one it gets from DroneDatabase, and describeSkill prints from that scaled
 * result.
 */
#pragma once
// Craze and Bat share their skill (tornadoes for a time), its scaling, text and prices.
#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/tables/DroneDatabase.h"
#include "engine/text/Format.h"

#include <array>

// Derived is the finished record type, passed on to ClonedAs so that a copy keeps fields added
// further down, such as Bat's timeSlow.
template <typename Derived>
struct TornadoSkillDroneData : ClonedAs<Derived, DroneData> {
    float timeSkill = 0.0f;
    float damageSkill = 0.0f;
    int countTornadoSkill = 0;

    void ReadFields(const TableReader& in) override {
        DroneData::ReadFields(in);
        in.Read("timeSkill", timeSkill);
        in.Read("damageSkill", damageSkill);
        in.Read("countTornadoSkill", countTornadoSkill);
    }
};

template <typename Data>
class TornadoSkillDroneDatabase : public DroneDatabase {
public:
    TornadoSkillDroneDatabase() { data = std::make_unique<Data>(); }

    int priceUpgrade() const override {
        static constexpr std::array<int, 10> kPrices{1000, 1200, 1500, 1800, 2200, 2700, 3300, 4000, 4800, 5800};
        return PriceFrom(kPrices);
    }
    std::unique_ptr<DroneData> GetData() const override {
        std::unique_ptr<DroneData> stats = DroneDatabase::GetData();
        auto& own = static_cast<Data&>(*stats);
        own.damage = own.damage * LevelFactor(0.02f);
        // The skill's rate is five times the attack's; timeSkill and countTornadoSkill are left
        // alone.
        own.damageSkill = own.damageSkill * LevelFactor(0.1f);
        return stats;
    }
    std::string describeSkill() const override {
        const std::unique_ptr<DroneData> stats = GetData();
        const auto& own = static_cast<const Data&>(*stats);
        return engine::Format(DescribeSkillText(), GameExtension::ToColor(own.timeSkill, TextColor::timeColor),
                              GameExtension::ToColor(own.damageSkill, TextColor::damageColor));
    }
};

struct CrazeData : TornadoSkillDroneData<CrazeData> {};

class CrazeDatabase : public TornadoSkillDroneDatabase<CrazeData> {};
