#pragma once
// This frame's input: filled once, in the input phase, from the queue. Game code reads it through
// Input; the UI module reads the same state (touches and the mouse as pointers) in its phase.
#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/input/Touch.h"
#include "engine/runtime/CurrentInstance.h"

namespace engine {

class InputSystem : public CurrentInstance<InputSystem> {
public:
    // The device id given to the touch that stands for the left mouse button.
    static constexpr int kMouseFinger = -1000;

    InputQueue& queue() { return queue_; }
    void Push(InputEvent e) { queue_.Push(std::move(e)); }
    // Sources are polled in the order added, each frame before the drain.
    void AddSource(std::unique_ptr<InputSource> source) { sources_.push_back(std::move(source)); }
    void ClearSources() { sources_.clear(); }

    // The input phase: sources push, the queue drains into this frame's state.
    void BeginFrame(int frame);

    // Test injection helpers (they only push events; the state changes at the next drain).
    void InjectTouchDown(int finger, Vector2 p) { Push(InputEvent::TouchDown(finger, p)); }
    void InjectTouchMove(int finger, Vector2 p) { Push(InputEvent::TouchMove(finger, p)); }
    void InjectTouchUp(int finger, Vector2 p) { Push(InputEvent::TouchUp(finger, p)); }
    void InjectMouseDown(int button, Vector2 p) { Push(InputEvent::MouseDown(button, p)); }
    void InjectMouseUp(int button, Vector2 p) { Push(InputEvent::MouseUp(button, p)); }
    void InjectMouseMove(Vector2 p) { Push(InputEvent::MouseMove(p)); }
    void InjectKeyDown(Key k) { Push(InputEvent::KeyDown(k)); }
    void InjectKeyUp(Key k) { Push(InputEvent::KeyUp(k)); }

    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseHeld(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
    bool mouseDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
    bool mouseUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 scrollDelta() const { return scroll_; }
    bool keyHeld(Key k) const { return keysHeld_[static_cast<std::size_t>(k)]; }
    bool keyDown(Key k) const { return keysDown_[static_cast<std::size_t>(k)]; }
    bool keyUp(Key k) const { return keysUp_[static_cast<std::size_t>(k)]; }
    const std::string& text() const { return text_; }
    // The events drained this frame, in order (the UI reads text input and wheel from here too).
    const std::vector<InputEvent>& frameEvents() const { return drained_; }

    bool touchSupported = true;
    bool simulateTouchWithMouse = false;

private:
    struct Finger {
        int device;
        Vector2 previous;
        bool endNextFrame;
        TouchPhase endPhase;
    };
    void TouchDown(int device, Vector2 p);
    void TouchMove(int device, Vector2 p);
    void TouchEnd(int device, Vector2 p, TouchPhase phase, bool hasPosition);
    int FindLive(int device) const;

    InputQueue queue_;
    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<InputEvent> drained_;
    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;  // parallel to touches_
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    Vector2 mousePosition_;
    Vector2 scroll_;
    std::bitset<static_cast<std::size_t>(Key::Count)> keysHeld_, keysDown_, keysUp_;
    std::string text_;
};

}  // namespace engine
