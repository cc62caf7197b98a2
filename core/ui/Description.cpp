/*
 * Setup shows and shifts the bubble, then restarts a delay routine whose canOff flag decides when
 * Update lets a touch hide it.
 */
#include "core/ui/Description.h"

#include "core/device/PhaseInput.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

// A point at x = 4 puts the bubble at x = 1; exactly 3 is not shifted. Stopping the earlier Delay
// keeps its leftover wait from allowing an early close.
void Description::Setup(const engine::Vector3& position, std::string_view text) {
    gameObject().SetActive(true);
    if (engine::Text* label = describeText.Get()) label->SetText(text);
    const float offset = position.x > 3.0f ? -3.0f : (position.x < -3.0f ? 3.0f : 0.0f);
    if (engine::Transform* bubble = board.Get()) bubble->SetPosition(position + engine::Vector3(offset, 0.0f, 0.0f));
    StopCoroutine("Delay");
    StartCoroutine("Delay", IEDelay());
}

// Waits in real time, so a stopped game clock cannot keep the bubble open.
engine::Routine Description::IEDelay() {
    if (engine::GameObject* hint = textNotice.Get()) hint->SetActive(false);
    canOff = false;
    co_await engine::WaitForSecondsRealtime(timeDelay);
    canOff = true;
    if (engine::GameObject* hint = textNotice.Get()) hint->SetActive(true);
}

void Description::Update() {
    if (canOff && PhaseInput::IsTouchDown()) gameObject().SetActive(false);
}
