#pragma once
// A one-line text entry. A tap focuses it; typed text goes in at the end, filtered by the content
// type and cut at the character limit (in characters, not bytes); Return or a tap elsewhere ends
// the edit. Control characters never get in, so a pasted newline cannot break a name.
#include <string>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Graphic;

enum class InputContentType { Standard, IntegerNumber, Alphanumeric };

class InputField : public Selectable {
public:
    // 0: no limit.
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    // Shows the text; the placeholder shows while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    // Filtered and limited like typing; notifies on a change.
    void SetText(std::string_view value) { Assign(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Awake() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnUiKey(UiKey key) override;

    // The text as the content type and limit allow it.
    std::string Filter(std::string_view value) const;

private:
    void Assign(std::string_view value, bool notify);
    void ShowText();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
