/*
 * Adds a list of burn sizes to the base talent, loaded after its fields.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class FidenAttackDatabase : public TalentDatabase {
public:
    std::vector<float> sizeBurn;

    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("sizeBurn", sizeBurn);
    }
};
