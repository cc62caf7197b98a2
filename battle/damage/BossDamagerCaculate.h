#pragma once
// The numbered bosses' attacks hit less hard as the player raises the general upgrade against
// boss damage.
class BossDamagerCaculate {
public:
    static float GetValue(float damage);
};
