/*
 * Fills the offer's labels and pictures once from the hero's table, then on a claim unlocks the
 * hero, pays the bonuses and closes the board. The subclasses supply offer(), which decides
 * whether a board switch is turned off as well.
 */
#include "menu/offers/BoardSaleHero.h"

#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/offers/OfferBoard.h"

void BoardSaleHero::Awake() {
    if (!database) {
        engine::LogWarning("{}: no hero on offer", gameObject().name);
        return;
    }
    if (describeText) describeText->SetText(database->GetDescribeSkill(3));
    if (skillImage) skillImage->SetSprite(database->mainSkillIcon);
    if (avatar) {
        avatar->SetSprite(database->icon);
        // Must follow SetSprite, because the native size is that of the sprite now set.
        avatar->SetNativeSize();
    }
    if (gemText) gemText->SetText(engine::ToText(gemBonus));
    if (goldText) goldText->SetText(engine::ToText(goldBonus));
    if (heroNametext) heroNametext->SetText(database->heroName);
}

void BoardSaleHero::Claim() {
    if (!database) {
        engine::LogWarning("{}: no hero on offer; the board closes", gameObject().name);
        offers::Close(*this);
        return;
    }
    database->Unlock();
    offers::PayBonus(*this, gemBonus, goldBonus);
    // Megan and Celen return a switch to turn off; Kanika returns none and skips this step.
    if (const std::optional<BoardID> board = offer()) GameDatas::ActivateBoard(*board, false);
    offers::Close(*this);
}
