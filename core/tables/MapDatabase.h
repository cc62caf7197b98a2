#pragma once
// One stage's map: the registry holds one per stage, so their number is the number of stages.
#include "core/tables/NamedTemplate.h"
#include "core/tables/TableReader.h"

struct MapDatabase {
    int stage = 0;
    NamedTemplate source;

    void ReadFields(const TableReader& in) {
        in.Read("stage", stage);
        in.Read("source", source);
    }
};
