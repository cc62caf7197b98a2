/*
 * Guides the player to one button at a time and waits until a condition reports the step as done.
 * HintButton starts IEHint, which lifts the button, locks the rest, waits a moment, points the
 * hand and then polls the condition. The static queries serve as such conditions, and
 * OpenDescription and LowerDescription can bracket a hint with a text bubble on the same layer.
 */
#include "menu/tutorial/GameMenu_Tutorial_Base.h"

#include "battle/tutorial/Hand.h"
#include "core/helpers/UIActivateTutorial.h"
#include "core/language/LanguageManager.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/Description.h"
#include "core/ui/Popup_UIs.h"
#include "engine/log/Log.h"
#include "engine/sequence/Waits.h"
#include "menu/heroes/TabHeroMenu.h"
#include "menu/shell/Menu.h"

namespace {
// Counted in real time, so a paused or slowed game clock does not stretch it.
constexpr float kLiftDelay = 0.5f;
}

engine::Coroutine GameMenu_Tutorial_Base::HintButton(engine::GameObject& button, std::function<bool()> condition) {
    return StartCoroutine(IEHint(engine::Ref<engine::GameObject>(button), std::move(condition)));
}

// The condition is taken by value and the button as a Ref, because both are used again after waits
// during which the caller's own objects may be gone.
engine::Routine GameMenu_Tutorial_Base::IEHint(engine::Ref<engine::GameObject> button, std::function<bool()> condition) {
    if (!button) co_return;
    UIActivateTutorial::SetLayer(*button, kHintLayer);
    UIActivateTutorial::ActiveOnly(button.Get());
    co_await engine::WaitForSecondsRealtime(kLiftDelay);
    // The button may have been destroyed during the delay. The lock is already on, so this exit
    // has to lift it itself.
    if (!button) {
        UIActivateTutorial::ActiveAll();
        co_return;
    }
    engine::LogError("{}", button->name);
    if (Hand* pointer = hand.Get()) pointer->Hint(button->transform().position());
    // The wait holds only a reference into this frame: a waiter owning a copy of the condition
    // would be one more owner of the step's captured state.
    const std::function<bool()>& holds = condition;
    // The condition is first asked here, so one that holds from the start still goes through the
    // lift and the delay.
    co_await engine::WaitUntil([&holds] { return holds(); });
    // Only the layer needs a living button; the lock and the hand are released in either case.
    if (button) UIActivateTutorial::RemoveLayer(*button);
    UIActivateTutorial::ActiveAll();
    if (Hand* pointer = hand.Get()) pointer->Off();
}

bool GameMenu_Tutorial_Base::IsMenuTabSelected(int index) {
    const Menu* menu = Menu::Instance.Get();
    // Testing tabSelected for null keeps a missing selection from equalling a missing tab.
    return menu && menu->tabSelected.Get() && menu->tabSelected.Get() == menu->GetTab(index);
}

bool GameMenu_Tutorial_Base::IsHeroPageSelected(int index) {
    const TabHeroMenu* bar = TabHeroMenu::Instance.Get();
    return bar && bar->tabSelected.Get() && bar->tabSelected.Get() == bar->GetTab(index);
}

bool GameMenu_Tutorial_Base::IsBoardOpen(std::string_view name) {
    const Board_UIs* boards = Board_UIs::Instance.Get();
    return boards && boards->IsBoardOpening(name);
}

// Gives an empty reference when the popup does not open. LowerDescription accepts that, so callers
// can pass the result on unchecked.
engine::Ref<engine::GameObject> GameMenu_Tutorial_Base::OpenDescription(const engine::Vector3& point, std::string_view key) {
    Description* description = Popup_UIs::OpenPopup<Description>("Description");
    if (!description) return nullptr;
    description->Setup(point, language::LanguageManager::GetText(key));
    UIActivateTutorial::SetLayer(description->gameObject(), kHintLayer);
    return engine::Ref<engine::GameObject>(description->gameObject());
}

// Takes the bubble off the hints' layer but does not close it.
void GameMenu_Tutorial_Base::LowerDescription(const engine::Ref<engine::GameObject>& description) {
    if (engine::GameObject* bubble = description.Get()) UIActivateTutorial::RemoveLayer(*bubble);
}
