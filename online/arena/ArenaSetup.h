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
    static inline int rankCurrent = 0;
};
