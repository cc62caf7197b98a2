#pragma once
// The pet's life: from each summons it lasts its table's life time, then goes back to its pool.
#include "engine/object/Behaviour.h"

class TalentDatabase;

class PetDogCoolDown : public engine::Behaviour {
public:
    struct Def {
        const TalentDatabase* database = nullptr;
    };
    void Apply(const Def& def) { database = def.database; }

    const TalentDatabase* database = nullptr;
    float timing = 0.0f;

    void OnEnable() override;
    void Update() override;
};
