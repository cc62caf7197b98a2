/*
 * Activates the popup's object, then sets the text if a label is assigned.
 */
#include "core/ui/PopupNotice.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void PopupNotice::Show(std::string_view text) {
    gameObject().SetActive(true);
    if (engine::Text* label = describeText.Get()) label->SetText(text);
}
