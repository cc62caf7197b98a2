/*
 * Holds the text and focus of an input field. Typing and Backspace each build a whole new string,
 * which is filtered and compared with the old one before the label and listeners hear of it. Focus
 * follows the EventSystem's selection, and the focused_ flag makes each edit end with a single
 * onEndEdit, whichever way it ends.
 */
#include "engine/ui/InputField.h"

#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/render/Fonts.h"

namespace engine {

namespace {

// Writes one to four bytes by range, six bits in each trailing byte. U+00E9 becomes 0xc3 (0xc0 |
// 3) and 0xa9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
}

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

std::string InputField::Filter(std::string_view value) const {
    std::string out;
    int count = 0;
    for (char32_t cp : DecodeUtf8(value)) {
        // The limit counts characters kept, not bytes or dropped ones; zero or less means no
        // limit.
        if (characterLimit > 0 && count >= characterLimit) break;
        if (cp < 0x20 || cp == 0x7f || cp == U'\uFFFD' || (cp >= 0x80 && cp < 0xa0)) continue;
        switch (contentType) {
            case InputContentType::IntegerNumber:
                // The minus is allowed only while nothing has been kept: "a-5" gives "-5", and
                // "5-3" gives "53".
                if (!(IsAsciiDigit(cp) || (cp == U'-' && count == 0))) continue;
                break;
            case InputContentType::Alphanumeric:
                if (!(IsAsciiDigit(cp) || IsAsciiLetter(cp))) continue;
                break;
            case InputContentType::Standard:
                break;
        }
        AppendUtf8(out, cp);
        ++count;
    }
    return out;
}

void InputField::Assign(std::string_view value, bool notify) {
    std::string next = Filter(value);
    // Compared after filtering, so typing only rejected characters raises no change event.
    if (next == text_) return;
    text_ = std::move(next);
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::Awake() {
    Selectable::Awake();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    EventSystem::SetSelectedGameObject(&gameObject());
    // Needed when the object was already selected but not focused: the selection call then returns
    // early and OnSelect does not run.
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the deselect, so OnDeselect returns at once and onEndEdit is not sent twice.
    focused_ = false;
    if (EventSystem::currentSelectedGameObject() == &gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() { focused_ = isActiveAndEnabled() && IsInteractable(); }

void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    // Text is always added at the end, and the filter sees the whole result, so the limit covers
    // old and new text together.
    SetText(text_ + std::string(utf8));
}

void InputField::OnUiKey(UiKey key) {
    if (!focused_) return;
    switch (key) {
        case UiKey::Backspace: {
            std::vector<char32_t> cps = DecodeUtf8(text_);
            if (cps.empty()) return;
            // Removes a whole code point, so a multi-byte character is never left half deleted.
            cps.pop_back();
            std::string s;
            for (char32_t c : cps) AppendUtf8(s, c);
            SetText(s);
            break;
        }
        case UiKey::Return:
        case UiKey::Escape:
            DeactivateInputField();
            break;
    }
}

}  // namespace engine
