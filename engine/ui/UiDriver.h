#pragma once
// Test access to the UI, by object path: find an element, tap it, read a label, drag a list, type
// into a field, list the boards on show. Every call answers with what happened and a message a
// failing test can print, and never throws.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

namespace ui {

// "Canvas/BoardHero/ButtonUpgrade": a root of the loaded scene (or a persistent one) and a path
// below it, inactive objects included. Null when nothing is there.
GameObject* Find(std::string_view path);

enum class ClickResult { Clicked, NotFound, Inactive, NotInteractable, Covered };
const char* ToString(ClickResult r);

struct ClickOutcome {
    ClickResult result = ClickResult::NotFound;
    std::string message;
    bool clicked() const { return result == ClickResult::Clicked; }
};

struct ClickOptions {
    // Also require the element's centre to hit the element (or one of its descendants) first.
    bool hitTest = false;
};

// Taps the nearest control at or above the element, as a finger would, if it is active and
// interactable (and, with hitTest, not covered).
ClickOutcome Click(std::string_view path, const ClickOptions& options = {});

struct TextReading {
    bool found = false;
    // As written, tags and all; and as a reader sees it.
    std::string raw;
    std::string visible;
};
// The label on the element, or the first one below it.
TextReading TextOf(std::string_view path);

struct DriveOutcome {
    bool ok = false;
    std::string message;
};
// Presses at the element's centre, moves by `delta` screen pixels over `steps` moves and lifts.
DriveOutcome Drag(std::string_view path, const Vector2& delta, int steps = 5);
// Focuses the input field on the element and types; `submit` ends the edit as Return does.
DriveOutcome Type(std::string_view path, std::string_view text, bool submit = true);

// The active direct children of the canvas whose names begin with "Board" or "Popup", in sibling
// order.
std::vector<std::string> OpenBoards(std::string_view canvasPath = "Canvas");

}  // namespace ui
}  // namespace engine
