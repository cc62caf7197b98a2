#pragma once
// The in-play settings: which side the play controls sit on, vibration and hero voices, each
// stored as soon as it is switched. It is a board of its own, opened over play.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Toggle.h"

class InGameSettings : public engine::Behaviour, public IBoard {
public:
    engine::Ref<engine::Toggle> left;
    engine::Ref<engine::Toggle> right;
    engine::Ref<engine::Toggle> vibration;
    engine::Ref<engine::Toggle> voice;

    void OnClose() override {}
    void OnBegin() override {}
    // Play goes on.
    void Close();

    void Start() override;
};
