#pragma once
// The scene's way to the countdown popup before a rewarded video. Each scene that offers videos
// carries one; the most recently created is the one asked.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PopupAdsConfirm;

class AdsConfirmManager : public engine::Behaviour {
public:
    static inline engine::Ref<AdsConfirmManager> Instance;

    engine::Ref<PopupAdsConfirm> popup;

    // Shows the popup with this action for the end of its countdown, replacing any earlier one.
    // Without a popup in the scene nothing is shown and the action never runs.
    static void Confirm(std::function<void()> callback);

    void Awake() override { Instance = this; }
};
