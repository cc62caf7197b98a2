/*
 * Opens the description popup at this object's position with the localised drone notice, or does
 * nothing if no popup comes back.
 */
#include "battle/loading/SkillDroneHint.h"

#include "core/language/LanguageManager.h"
#include "core/ui/Description.h"
#include "core/ui/Popup_UIs.h"
#include "engine/object/GameObject.h"

void SkillDroneHint::Select() {
    if (auto* description = Popup_UIs::OpenPopup<Description>("Description")) {
        description->Setup(transform().position(), language::LanguageManager::GetText("notice_equip_drone"));
    }
}
