/*
 * Marks the row of the chosen language and switches to the row's language when it is selected.
 * Start keeps the listener id that OnDestroy needs to unsubscribe.
 */
#include "menu/settings/LanguageItem.h"

#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/visual/ImageUI.h"
#include "engine/ui/Text.h"

void LanguageItem::Start() {
    if (engine::Text* label = title.Get()) label->SetText(language::LanguageManager::GetText("languageName", language));
    *listener_ = language::LanguageManager::onChangeLanguage.AddListener(*this, [this] { Setup(); });
    Setup();
}

void LanguageItem::OnDestroy() { language::LanguageManager::onChangeLanguage.RemoveListener(*listener_); }

void LanguageItem::Setup() {
    if (ImageUI* mark = image.Get()) mark->SetIndex(language::LanguageManager::language() == language ? 1 : 0);
}

void LanguageItem::Select() {
    // Set before the reload, so the reloaded menu looks its texts up in the new language.
    language::LanguageManager::SetLanguage(language);
    LoadingManager::Reload();
}
