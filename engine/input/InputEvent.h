#pragma once
// One raw input happening, as it enters the input queue. Positions are screen pixels, origin
// bottom-left, y up.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

enum class Key : uint8_t {
    None, LeftArrow, RightArrow, UpArrow, DownArrow, Escape, Return, Space, Backspace, Tab,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count
};

struct InputEvent {
    enum class Type : uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Text };
    Type type = Type::MouseMove;
    // The finger as the device names it (touch events), or the mouse button (0 left, 1 right,
    // 2 middle).
    int id = 0;
    Vector2 position;
    Vector2 scroll;  // wheel
    Key key = Key::None;
    std::string text;

    static InputEvent TouchDown(int finger, Vector2 p) { return {Type::TouchDown, finger, p, {}, Key::None, {}}; }
    static InputEvent TouchMove(int finger, Vector2 p) { return {Type::TouchMove, finger, p, {}, Key::None, {}}; }
    static InputEvent TouchUp(int finger, Vector2 p) { return {Type::TouchUp, finger, p, {}, Key::None, {}}; }
    static InputEvent TouchCancel(int finger) { return {Type::TouchCancel, finger, {}, {}, Key::None, {}}; }
    static InputEvent MouseMove(Vector2 p) { return {Type::MouseMove, 0, p, {}, Key::None, {}}; }
    static InputEvent MouseDown(int button, Vector2 p) { return {Type::MouseDown, button, p, {}, Key::None, {}}; }
    static InputEvent MouseUp(int button, Vector2 p) { return {Type::MouseUp, button, p, {}, Key::None, {}}; }
    static InputEvent Wheel(Vector2 delta) { return {Type::Wheel, 0, {}, delta, Key::None, {}}; }
    static InputEvent KeyDown(Key k) { return {Type::KeyDown, 0, {}, {}, k, {}}; }
    static InputEvent KeyUp(Key k) { return {Type::KeyUp, 0, {}, {}, k, {}}; }
    static InputEvent Text(std::string t) { return {Type::Text, 0, {}, {}, Key::None, std::move(t)}; }
};

}  // namespace engine
