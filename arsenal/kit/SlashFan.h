#pragma once
// The fan of slashes that a sword swing or a bite throws at its target: how hard they hit, how
// many leave, how wide they spread, how big they are and how far they go. The sword and the pet
// dog both grow it from the level of the sword talent, through tables of the same shape.
class SlashFanAttackDatabase;

struct SlashFan {
    float ratioDamage = 1.0f;
    int countChainSaw = 0;
    int degreeChainSaw = 20;
    float sizeChainSaw = 1.0f;
    float rangeChainSaw = 1.0f;

    // The table's values at `level`; a per-level list the designers left short keeps its value.
    void TakeLevel(const SlashFanAttackDatabase& table, int level);
};
