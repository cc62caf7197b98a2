#pragma once
// The privacy board of the first scene: it stays until the player accepts the policy.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

class BoardPolicy : public engine::Behaviour, public IBoard {
public:
    void OnBegin() override {}
    void OnClose() override {}

    void OnClickPrivacyPolicy();
    void OnClickContinue();
};
