#pragma once
// A hint of the menu tutorial: one button lifted above the screen and the only one that reacts,
// the hand tapping on it, until the step's condition holds. The handles build their steps from it.
#include <functional>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

class Hand;

class GameMenu_Tutorial_Base : public engine::Behaviour {
public:
    engine::Ref<Hand> hand;

    // Started on this handle; callers wait for it.
    engine::Coroutine HintButton(engine::GameObject& button, std::function<bool()> condition);

protected:
    // Page `index` of the menu's tab bar is the one shown.
    static bool IsMenuTabSelected(int index);
    // Page `index` of the heroes tab's own page bar is the one shown.
    static bool IsHeroPageSelected(int index);
    static bool IsBoardOpen(std::string_view name);
    // The "Description" bubble at the point with the keyed text, lifted to the hints' layer.
    static engine::Ref<engine::GameObject> OpenDescription(const engine::Vector3& point, std::string_view key);
    static void LowerDescription(const engine::Ref<engine::GameObject>& description);

    static constexpr int kHintLayer = 3;

private:
    engine::Routine IEHint(engine::Ref<engine::GameObject> button, std::function<bool()> condition);
};
