#pragma once
// The base stats of a hero's or a drone's table. Lookups scale a copy and hand it out, so the
// asset itself never changes during a run.
#include "core/tables/TableReader.h"

#include <memory>

struct BaseData {
    float damage = 0.0f;
    float maxHp = 0.0f;

    virtual ~BaseData() = default;
    // A member-wise copy of the record's own kind.
    virtual std::unique_ptr<BaseData> Clone() const { return std::make_unique<BaseData>(*this); }
    virtual void ReadFields(const TableReader& in) {
        in.Read("damage", damage);
        in.Read("maxHp", maxHp);
    }
};

// Gives a record kind its own Clone.
template <typename Derived, typename Base>
struct ClonedAs : Base {
    std::unique_ptr<BaseData> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A copy of a record as its own kind.
template <typename T>
std::unique_ptr<T> CloneData(const BaseData& data) {
    return std::unique_ptr<T>(static_cast<T*>(data.Clone().release()));
}
