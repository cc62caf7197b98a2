#pragma once
// The menu's gift-code board: the player types a code and claims what it gives, once. The same
// box takes the developers' two inputs (DeveloperAccess). Its notices are plain English texts.
#include <string>

#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "online/database/OnlineContext.h"

namespace engine {
class InputField;
class Transform;
}

class BoardGiftCode : public engine::Behaviour, public IBoard {
public:
    // Set in the scene.
    engine::Ref<engine::InputField> inputField;
    // The game's when empty (a simulated device in tests carries its own).
    OnlineContext* online = nullptr;

    // An action's amount above this is taken as one that does not read.
    static constexpr int kMaxAmount = 1'000'000;

    std::string id() const;

    void OnBegin() override;
    void OnClose() override {}
    // The confirm button: checks and claims the typed text.
    void GetCode();

private:
    OnlineContext& Online() const { return online ? *online : OnlineContext::Game(); }
    void Claim(const std::string& code);
    // In list order, each with its icon flying from `from` when the board is still there.
    static void Grant(const struct GiftCode& record, const engine::Transform* from);
};
