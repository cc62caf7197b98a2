#pragma once
// A keyboard shortcut for a button, for desktop play and testing. The key presses the button
// only where a finger could: the first interface element at the button's place must be the
// button (or part of it) and the button must be interactive, so a board on top blocks it.
#include "engine/input/InputEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

class ButtonKeyBoard : public engine::Behaviour {
public:
    struct Def {
        engine::Key keyCode = engine::Key::None;
    };
    ButtonKeyBoard() = default;
    explicit ButtonKeyBoard(const Def& d) : keyCode(d.keyCode) {}

    engine::Key keyCode = engine::Key::None;
    // The object's own button and its canvas when empty.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Canvas> canvas;

    void Update() override;
};
