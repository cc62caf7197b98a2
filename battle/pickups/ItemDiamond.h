#pragma once
// An experience gem. A gem left lying for a minute vanishes, but its base experience is not lost:
// it waits in the run's saved experience for the next gem collected.
#include <string>
#include <vector>

#include "battle/pickups/Item.h"
#include "engine/object/Signal.h"

class BoosterExpDatabase;

class ItemDiamond : public Item {
public:
    std::string type;
    int exp = 20;
    std::vector<engine::Ref<engine::Transform>> rotateObjs;
    BoosterExpDatabase* boosterExps = nullptr;
    float boostPercentage = 0.0f;

    // What collecting a gem adds: single precision, halves to even, as the level rule expects.
    static int Gain(float boostPercentage, int exp, int expSave);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Hide();

protected:
    void Use() override;

private:
    void ReadBoost();
};
