/*
 * Turns queued events into the touch, mouse, key and text state that game code reads during a
 * frame. BeginFrame polls the sources, ages the previous frame's touches, clears the one-frame
 * flags, applies the drained events in order and finally settles movement. touches_ and fingers_
 * are parallel lists: entry i of one describes entry i of the other, so both must grow and shrink
 * together.
 */
#include "engine/input/InputSystem.h"

namespace engine {
// Finds the touch a device finger is currently driving, or -1. Touches that have ended, or are due
// to end next frame, are passed over, so the same device id can start a new touch while the old
// one is still listed.
int InputSystem::FindLive(int device) const {
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        const Touch& t = touches_[i];
        if (fingers_[i].device == device && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled &&
            !fingers_[i].endNextFrame)
            return static_cast<int>(i);
    }
    return -1;
}

void InputSystem::TouchDown(int device, Vector2 p) {
    // A second down without an up cancels the earlier touch first, so a device drives at most one
    // live touch.
    if (FindLive(device) >= 0) TouchEnd(device, p, TouchPhase::Canceled, false);
    int id = 0;
    // Picks the lowest fingerId not in the list: with 0 and 2 listed, the new touch gets 1. An
    // ended touch holds its id until it is removed next frame.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const Touch& t : touches_) taken |= t.fingerId == id;
        if (!taken) break;
    }
    touches_.push_back(Touch{id, p, {}, TouchPhase::Began});
    fingers_.push_back(Finger{device, p, false, TouchPhase::Ended});
}

// Changes only the position; BeginFrame works out the delta and the Moved phase after the last
// event. Moves for an unknown finger are ignored.
void InputSystem::TouchMove(int device, Vector2 p) {
    int i = FindLive(device);
    if (i >= 0) touches_[static_cast<std::size_t>(i)].position = p;
}

void InputSystem::TouchEnd(int device, Vector2 p, TouchPhase phase, bool hasPosition) {
    int i = FindLive(device);
    if (i < 0) return;
    Touch& t = touches_[static_cast<std::size_t>(i)];
    // A cancel carries no position, so the touch stays where it last was.
    if (hasPosition) t.position = p;
    if (t.phase == TouchPhase::Began) {
        // Down and up in one frame: Began now, the end in the next frame.
        fingers_[static_cast<std::size_t>(i)].endNextFrame = true;
        fingers_[static_cast<std::size_t>(i)].endPhase = phase;
    } else {
        t.phase = phase;
    }
}

void InputSystem::BeginFrame(int frame) {
    // Sources run before the drain, so their events count in this same frame.
    for (auto& s : sources_) s->Poll(frame, queue_);

    // Touches that ended last frame leave; the rest start the frame Stationary.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        TouchPhase ph = touches_[i].phase;
        if (ph == TouchPhase::Ended || ph == TouchPhase::Canceled) {
            // Walking from the back means an erase shifts only entries already visited.
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        // Remembered before new events apply, as the base for this frame's delta.
        fingers_[i].previous = t.position;
        t.deltaPosition = {};
        if (fingers_[i].endNextFrame) {
            t.phase = fingers_[i].endPhase;
            fingers_[i].endNextFrame = false;
        } else {
            t.phase = TouchPhase::Stationary;
        }
    }
    // Down and up flags last a single frame; the held state and mouse position carry over.
    mouseDown_ = {};
    mouseUp_ = {};
    keysDown_.reset();
    keysUp_.reset();
    scroll_ = {};
    text_.clear();

    queue_.TakeInto(drained_);
    for (const InputEvent& e : drained_) {
        switch (e.type) {
            case InputEvent::Type::TouchDown: TouchDown(e.id, e.position); break;
            case InputEvent::Type::TouchMove: TouchMove(e.id, e.position); break;
            case InputEvent::Type::TouchUp: TouchEnd(e.id, e.position, TouchPhase::Ended, true); break;
            case InputEvent::Type::TouchCancel: TouchEnd(e.id, e.position, TouchPhase::Canceled, false); break;
            case InputEvent::Type::MouseMove:
                mousePosition_ = e.position;
                if (simulateTouchWithMouse && mouseHeld_[0]) TouchMove(kMouseFinger, e.position);
                break;
            case InputEvent::Type::MouseDown:
                mousePosition_ = e.position;
                if (e.id >= 0 && e.id < 3) {
                    mouseHeld_[static_cast<std::size_t>(e.id)] = true;
                    mouseDown_[static_cast<std::size_t>(e.id)] = true;
                }
                if (simulateTouchWithMouse && e.id == 0) TouchDown(kMouseFinger, e.position);
                break;
            case InputEvent::Type::MouseUp:
                mousePosition_ = e.position;
                if (e.id >= 0 && e.id < 3) {
                    mouseHeld_[static_cast<std::size_t>(e.id)] = false;
                    mouseUp_[static_cast<std::size_t>(e.id)] = true;
                }
                if (simulateTouchWithMouse && e.id == 0) TouchEnd(kMouseFinger, e.position, TouchPhase::Ended, true);
                break;
            case InputEvent::Type::Wheel: scroll_ += e.scroll; break;
            case InputEvent::Type::KeyDown:
                // A repeated down for a held key does not count as a new press. Down and up within
                // one frame leave both flags set and the key not held.
                if (!keysHeld_[static_cast<std::size_t>(e.key)]) keysDown_[static_cast<std::size_t>(e.key)] = true;
                keysHeld_[static_cast<std::size_t>(e.key)] = true;
                break;
            case InputEvent::Type::KeyUp:
                keysHeld_[static_cast<std::size_t>(e.key)] = false;
                keysUp_[static_cast<std::size_t>(e.key)] = true;
                break;
            case InputEvent::Type::Text: text_ += e.text; break;
        }
    }
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        // Covers the whole frame however many moves arrived: from x 100 through 104 to 110 gives
        // 10.
        t.deltaPosition = t.position - fingers_[i].previous;
        // Only Stationary may turn into Moved, so a touch that began or ended this frame keeps
        // that phase even when it also moved.
        if (t.phase == TouchPhase::Stationary && !t.deltaPosition.Exactly(Vector2::zero)) t.phase = TouchPhase::Moved;
    }
}

}  // namespace engine
