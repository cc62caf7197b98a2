#pragma once
// The popup "ConfirmPopup": a question with an OK and a cancel action.
#include <functional>
#include <string_view>

#include "core/ui/IPopup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class PopupConfirm : public engine::Behaviour, public IPopup {
public:
    engine::Ref<engine::Text> describeText;
    std::function<void()> callback;
    std::function<void()> cancel;

    // Shows itself with the text; both actions replace the previous ones and may be empty.
    void Show(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel);
    // Buttons. The popup hides first, so an action may open a new confirmation that stays shown.
    void OnOk();
    void OnCancel();

    void InitPopup() override {}
};
