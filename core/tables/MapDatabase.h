#pragma once
// One stage's map: the registry holds one per stage, so their number is the number of stages.
#include "engine/assets/Templates.h"

struct MapDatabase {
    int stage = 0;
    engine::TemplateRef source;
};
