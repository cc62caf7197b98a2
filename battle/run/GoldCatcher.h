/*
 * Keeps the label that Apply hands over, for Start's gold listener to fill whenever the amount is
 * set.
 */
#pragma once
// The run's gold on the HUD.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class GoldCatcher : public engine::Behaviour {
public:
    struct Def {
        engine::Text* goldText = nullptr;
    };
    void Apply(const Def& def) { goldText = def.goldText; }

    engine::Ref<engine::Text> goldText;

    void Start() override;
};
