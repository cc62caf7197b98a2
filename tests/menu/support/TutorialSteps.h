#pragma once
// Reading the menu tutorial's hints the way a player sees them: which buttons take taps, where
// the hand points, and the player's own moves between hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"

namespace menutest {

// The shown buttons that take taps now.
inline std::vector<std::string> ReactingButtons() {
    std::vector<std::string> paths;
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
        if (b->interactable && b->gameObject().activeInHierarchy()) paths.push_back(b->gameObject().Path());
    }
    return paths;
}

inline bool HandOn(const std::string& path) {
    engine::GameObject* hand = engine::ui::Find("Canvas/Hand");
    engine::GameObject* button = engine::ui::Find(path);
    return hand && button && hand->activeSelf() &&
           (hand->transform().position() - button->transform().position()).sqrMagnitude() < 1e-6f;
}

// Steps until the button is the only one lit (and, with the hand, pointed at); a tap on another
// button is refused by then.
inline ::testing::AssertionResult AwaitHint(engine::Runtime& rt, const std::string& path, bool handShows = true) {
    const bool lit = rt.StepUntil(
        [&] { return ReactingButtons() == std::vector<std::string>{path} && (!handShows || HandOn(path)); }, 600);
    if (!lit) {
        const std::vector<std::string> now = ReactingButtons();
        return ::testing::AssertionFailure() << "no hint on " << path << "; " << now.size() << " buttons react"
                                             << (now.empty() ? "" : ", the first " + now.front());
    }
    const engine::ui::ClickOutcome elsewhere = engine::ui::Click("Canvas/MenuBar/ButtonVehicles");
    if (elsewhere.result != engine::ui::ClickResult::NotInteractable) {
        return ::testing::AssertionFailure() << "a tap beside the hint on " << path << ": " << elsewhere.message;
    }
    return ::testing::AssertionSuccess();
}

// Closes the boards the menu popped, top first, as the player would.
inline void CloseMenuBoards(engine::Runtime& rt) {
    for (int i = 0; i < 10; ++i) {
        const std::vector<std::string> open = engine::ui::OpenBoards("Canvas/Boards");
        if (open.empty()) return;
        const std::string close = "Canvas/Boards/" + open.back() + "/Panel/ButtonClose";
        ASSERT_TRUE(engine::ui::Click(close).clicked()) << close;
        rt.Step(1);
    }
}

// A touch on the middle of the screen, which closes a description bubble.
inline void TouchScreen(engine::Runtime& rt) {
    rt.input().InjectTouchDown(0, {540, 960});
    rt.Step(1);
    rt.input().InjectTouchUp(0, {540, 960});
    rt.Step(1);
}

}  // namespace menutest
