/*
 * Shows one hero's table and changes it through the board's buttons. Setup draws everything from
 * the table; the actions write to the table or to GameDatas, and the hero events registered in
 * Start lead back through Reload to Setup. Until Setup has been given a table, Reload and the
 * actions do nothing.
 */
#include "menu/heroes/BoardHeroInfomation.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/TextIcon.h"
#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"
#include "core/ui/GamePurchaser.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/heroes/HeroPropertyItem.h"
#include "menu/heroes/HeroUpgradeNotice.h"

#include <cfenv>
#include <cmath>

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

constexpr int kNodesPerRank = 10;

}  // namespace

// The rounding mode is set for lrint and then put back, so the caller's floating-point state is
// unchanged: 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
long BoardHeroInfomation::RoundHalfEven(float value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long rounded = std::lrint(value);
    std::fesetround(mode);
    return rounded;
}

void BoardHeroInfomation::Start() {
    for (EventID id : {EventID::HeroUnlocked, EventID::HeroLevelChanged, EventID::HeroUsedChanged,
                       EventID::HeroLevelSkillChanged}) {
        EventDispatcher::AddEvent(id, *this, [this](const std::any&) { Reload(); });
    }
}

bool BoardHeroInfomation::NoticeActivate() { return database && CanUpgradeHero(*database); }

void BoardHeroInfomation::Reload() {
    if (database) Setup(*database);
}

void BoardHeroInfomation::Setup(HeroDatabase& db) {
    database = &db;
    // Posted after database is set, so a listener that reads it finds the new hero. Start must not
    // listen to this event, or Setup would call itself through Reload without end.
    EventDispatcher::PostEvent(EventID::HeroShowingChanged);
    if (engine::ui::Image* picture = preview.Get()) {
        picture->SetSprite(db.icon);
        // The size comes from the sprite, so the sprite has to be set first.
        picture->SetNativeSize();
    }
    SetText(nameText, db.heroName);
    SetText(levelText, std::to_string(db.level()));
    const std::unique_ptr<HeroData> stats = db.GetData();
    SetText(damageText, std::to_string(RoundHalfEven(stats->damage)));
    SetText(hpText, std::to_string(RoundHalfEven(stats->maxHp)));
    SetText(upgradePointText, std::to_string(db.upgradePoint()));

    SetupTree(damageProperty.Get(), 1, db.damageIcon);
    SetupTree(hpProperty.Get(), 2, db.hpIcon);
    SetupTree(skillProperty.Get(), 3, db.mainSkillIcon);

    const bool unlocked = db.unlocked();
    // Of these five objects a locked hero shows only the gem button. An unlocked one shows either
    // the select button or the selected mark, and either the upgrade button or the maximum mark.
    Show(buttonSelect, unlocked && !db.used());
    Show(selectedObj, unlocked && db.used());
    Show(buttonUpgrade, unlocked && !db.isMaxLevel());
    Show(upgradeMaxObj, unlocked && db.isMaxLevel());
    Show(buttonUnlockByGem, !unlocked);
    SetText(priceUpgrade, engine::Format("{0} {1}", TextIcon::gold, db.priceUpgrade()));
    SetText(priceUnlock, engine::Format("{0} {1}", TextIcon::gem, static_cast<int>(db.priceUnlock)));
}

void BoardHeroInfomation::SetupTree(HeroPropertyItem* row, int skill, const std::string& icon) {
    if (!row || !database) return;
    HeroDatabase* db = database;
    const bool enough = db->upgradePoint() > 0;
    const int level = db->GetLevelSkill(skill);
    // The cap grows with rank: at rank 2 a tree takes 20 levels, so level 19 can still rise and
    // level 20 cannot.
    const bool full = level >= db->rank() * kNodesPerRank;
    const bool unlocked = db->unlocked();
    row->Setup(icon, db->GetDescribeSkill(skill), db->rank(), level, unlocked && enough && !full,
               [db, skill, level, full, enough, unlocked] {
                   // A press works with the table, level and limits captured when the row was
                   // drawn, so the row must be set up again after a change before the next press
                   // can count from the new level. A locked hero ignores the press silently; a
                   // full tree or a lack of points plays the failure sound.
                   if (!unlocked) return;
                   if (full || !enough) {
                       AudioManager::PlaySoundStatic("click_fail");
                       return;
                   }
                   db->SetLevelSkill(skill, level + 1);
                   AudioManager::PlaySoundStatic("upgrade_skill_hero");
               });
}

void BoardHeroInfomation::Upgrade() {
    HeroDatabase* db = database;
    if (!db) return;
    // The price is read at the press and the level when the callback runs. Holding db keeps the
    // upgrade on the hero that was priced, even if the board has moved to another.
    GamePurchaser::UseGold(db->priceUpgrade(), [this, db] {
        db->SetLevel(db->level() + 1);
        Show(upgradeSuccess, true);
        AudioManager::PlaySoundStatic("upgrade_level_hero");
    });
}

void BoardHeroInfomation::UnlockByGem() {
    HeroDatabase* db = database;
    if (!db) return;
    GamePurchaser::UseGem(db->priceUnlock, [db] {
        db->Unlock();
        AudioManager::PlaySoundStatic("upgrade_level_hero");
    });
}

void BoardHeroInfomation::ResetSkill() {
    if (!database) return;
    // These are the numbers Setup gives the damage, health and own skill trees; a further tree
    // would have to be added in both places.
    for (int skill = 1; skill <= 3; ++skill) database->SetLevelSkill(skill, 0);
    Reload();
    AudioManager::PlaySoundStatic("reset_skillPoint_hero");
}

void BoardHeroInfomation::Select() {
    if (!database) return;
    GameDatas::SetHeroSelected(database->heroID);
    AudioManager::PlaySoundStatic("select_hero");
}
