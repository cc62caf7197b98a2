#pragma once
// "BoardSettings": the graphics level and the two volume sliders (their labels carry
// MusicSliderValue and SoundSliderValue). A graphics choice applies at once and is not stored:
// the next scene load brings the stored level back.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Toggle;
}

class BoardSettings : public engine::Behaviour, public IBoard {
public:
    engine::Ref<engine::Toggle> graphicLow;
    engine::Ref<engine::Toggle> graphicMedium;
    engine::Ref<engine::Toggle> graphicHigh;

    void Start() override;
    void OnBegin() override {}
    void OnClose() override {}
};
