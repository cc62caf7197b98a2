/*
 * Fills a label from a key at Start and again whenever the language changes, until OnDestroy
 * removes the listener.
 */
#include "core/language/LanguageText.h"

#include "core/language/LanguageManager.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace language {

void LanguageText::SetText() {
    if (!text) text = GetComponent<engine::Text>();
    engine::Text* label = text.Get();
    if (!label || key.empty()) return;
    std::string shown = LanguageManager::GetText(key);
    // With no formats the text skips FormatList, so a {0} in it is shown as written.
    if (!formats.empty()) {
        const std::vector<engine::FormatArg> args(formats.begin(), formats.end());
        shown = engine::FormatList(shown, args);
    }
    label->SetText(shown);
}

void LanguageText::Start() {
    SetText();
    *listener_ = LanguageManager::onChangeLanguage.AddListener(*this, [this] { SetText(); });
}

void LanguageText::OnDestroy() { LanguageManager::onChangeLanguage.RemoveListener(*listener_); }

}  // namespace language
