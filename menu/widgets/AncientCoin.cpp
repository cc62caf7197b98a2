/*
 * Pushes the localized ancient coin notice, filling its first placeholder with 30 in the
 * percentage colour and its second with the coin icon.
 */
#include "menu/widgets/AncientCoin.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/ui/GameNotice.h"
#include "engine/text/Format.h"

void AncientCoin::ShowInfo() {
    GameNotice::PushNotice(engine::Format(language::LanguageManager::GetText("notice_ancientCoin"),
                                          GameExtension::ToColor(30, TextColor::percentageColor),
                                          std::string(TextIcon::ancientCoin)));
}
