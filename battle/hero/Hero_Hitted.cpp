/*
 * Answers a hit with a short vibration, then with the stage controller's warning screen if a
 * controller exists.
 */
#include "battle/hero/Hero_Hitted.h"

#include "battle/stage/GamePlay_Controller.h"
#include "core/device/Vibration.h"

namespace {
constexpr int kBuzzMilliseconds = 100;
}  // namespace

void Hero_Hitted::OnHitted() {
    Vibration::Vibrate(kBuzzMilliseconds);
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CallWarningScreen();
}
