#pragma once
// The arena's fixed numbers, and the rank of the room the arena board showed last.
class ArenaSetup {
public:
    static inline int minCountOnRoom = 20;
    static inline int topToUp = 10;
    static inline int topToDown = 40;
    // Hours between the end of a room and its closing.
    static inline int timeDelay = 1;
    static inline int rankMin = 1;
    static inline int rankMax = 10;
    static inline int limit = 50;
    // The ranks run from 1; the arena's enemies grow with it, and a rank of 0 would give the first
    // wave no health at all. Whoever sets it from a record clamps it first (ArenaRecords::ClampRank).
    static inline int rankCurrent = 1;
};
