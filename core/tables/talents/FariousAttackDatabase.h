/*
 * Adds a list of arrow counts to the base talent and leaves the describe text inherited.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class FariousAttackDatabase : public TalentDatabase {
public:
    std::vector<int> countArrows;

    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("countArrows", countArrows);
    }
};
