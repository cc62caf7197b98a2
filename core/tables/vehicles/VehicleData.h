/*
 * Tables hold these records through VehicleData and copy them through Clone, so scaling a level
 * leaves the original alone. VehicleClonedAs supplies Clone for each concrete kind, over a base
 * that carries the fields shared by a family. ReadFields fills a record from a table, and kinds
 * with extra fields read the shared ones first.
 */
#pragma once
// A vehicle's stats records, by what the vehicle does.
#include "core/tables/TableReader.h"

#include <memory>

struct VehicleData {
    // Virtual because records are owned and deleted through unique_ptr<VehicleData>.
    virtual ~VehicleData() = default;
    // A kind that inherited this version would be copied as a bare VehicleData and lose its
    // fields.
    virtual std::unique_ptr<VehicleData> Clone() const { return std::make_unique<VehicleData>(*this); }
    virtual void ReadFields(const TableReader&) {}
};

// Derived must be the class that inherits from this; the cast in Clone relies on it. A class
// derived further from a record needs its own Clone, or its copies come out as that record.
template <typename Derived, typename Base>
struct VehicleClonedAs : Base {
    std::unique_ptr<VehicleData> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Vehicles that shoot at a target; the weapons read the fields through this one base.
struct VehicleRangeFields : VehicleData {
    float damage = 0.0f;
    float range = 0.0f;
    float timeAttack = 0.0f;

    void ReadFields(const TableReader& in) override {
        in.Read("damage", damage);
        in.Read("range", range);
        in.Read("timeAttack", timeAttack);
    }
};

template <typename Derived>
struct VehicleRangeAttackData : VehicleClonedAs<Derived, VehicleRangeFields> {};

// These kinds add no fields, but separate types let a table name its own record and Clone return
// the same kind.
struct VehicleMachineGunData : VehicleRangeAttackData<VehicleMachineGunData> {};
struct VehicleLightningData : VehicleRangeAttackData<VehicleLightningData> {};
struct VehicleMagnetData : VehicleRangeAttackData<VehicleMagnetData> {};
struct VehicleDogData : VehicleRangeAttackData<VehicleDogData> {};
struct VehicleHeadDogData : VehicleRangeAttackData<VehicleHeadDogData> {};
struct VehicleNekoData : VehicleRangeAttackData<VehicleNekoData> {};

struct VehicleFreezeData : VehicleRangeAttackData<VehicleFreezeData> {
    float timeFreeze = 0.0f;

    void ReadFields(const TableReader& in) override {
        // The qualified name runs the shared read of damage, range and timeAttack; an unqualified
        // call would be virtual and recurse without end.
        VehicleRangeAttackData::ReadFields(in);
        in.Read("timeFreeze", timeFreeze);
    }
};

// Vehicles that act on their own, without a target.
struct VehicleAutoFields : VehicleData {
    float timeAttack = 0.0f;

    void ReadFields(const TableReader& in) override { in.Read("timeAttack", timeAttack); }
};

template <typename Derived>
struct VehicleAutoData : VehicleClonedAs<Derived, VehicleAutoFields> {};

struct VehicleHealData : VehicleAutoData<VehicleHealData> {
    float percentageHeal = 0.0f;

    void ReadFields(const TableReader& in) override {
        VehicleAutoData::ReadFields(in);
        in.Read("percentageHeal", percentageHeal);
    }
};

struct VehicleShieldData : VehicleAutoData<VehicleShieldData> {
    float timeShield = 0.0f;

    void ReadFields(const TableReader& in) override {
        VehicleAutoData::ReadFields(in);
        in.Read("timeShield", timeShield);
    }
};

// Derives straight from VehicleData, so there is no timeAttack here, and its two fields start at
// 10 instead of 0.
struct VehicleBurnData : VehicleClonedAs<VehicleBurnData, VehicleData> {
    float timeBurn = 10.0f;
    float damageBurn = 10.0f;

    void ReadFields(const TableReader& in) override {
        in.Read("timeBurn", timeBurn);
        in.Read("damageBurn", damageBurn);
    }
};
