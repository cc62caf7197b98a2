#include "core/ui/PopupConfirm.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void PopupConfirm::Show(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) {
    gameObject().SetActive(true);
    if (engine::Text* label = describeText.Get()) label->SetText(text);
    callback = std::move(onOk);
    cancel = std::move(onCancel);
}

void PopupConfirm::OnOk() {
    // A copy: the action may call Show, which replaces the stored one while it runs.
    std::function<void()> action = callback;
    gameObject().SetActive(false);
    if (action) action();
}

void PopupConfirm::OnCancel() {
    std::function<void()> action = cancel;
    gameObject().SetActive(false);
    if (action) action();
}
