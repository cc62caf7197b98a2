/*
 * Keeps a reference to the label from Apply, which is looked up again at each signal, so a missing
 * label is skipped.
 */
#pragma once
// The run's kills on the HUD.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class CountEnemiesCatcher : public engine::Behaviour {
public:
    struct Def {
        engine::Text* countEnemiesText = nullptr;
    };
    void Apply(const Def& def) { countEnemiesText = def.countEnemiesText; }

    engine::Ref<engine::Text> countEnemiesText;

    void Start() override;
};
