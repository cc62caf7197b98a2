/*
 * Draws one hero table as a list entry and draws it again whenever a hero event is posted, so its
 * level, lock and selected mark follow the game state. A press goes up to the enclosing TabHeroes,
 * which calls back Selecting on the old and the new entry.
 */
#include "menu/heroes/HeroInventoryItem.h"

#include "core/events/EventDispatcher.h"
#include "core/tables/HeroDatabase.h"
#include "core/ui/GameNotice.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/heroes/HeroUpgradeNotice.h"
#include "menu/heroes/TabHeroes.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

void HeroInventoryItem::Start() {
    *tabHeroes_ = gameObject().GetComponentInParent<TabHeroes>(true);
    for (EventID id : {EventID::HeroUnlocked, EventID::HeroLevelChanged, EventID::HeroUsedChanged,
                       EventID::HeroLevelSkillChanged}) {
        // The handler ignores the event's payload and rereads the table, so an event about another
        // hero costs a redraw but shows nothing wrong. Before the first Setup there is no table,
        // and it does nothing.
        EventDispatcher::AddEvent(id, *this, [this](const std::any&) {
            if (database) Setup(*database);
        });
    }
}

void HeroInventoryItem::Setup(HeroDatabase& db) {
    database = &db;
    if (engine::ui::Image* picture = icon.Get()) {
        // The sprite is set before SetNativeSize because the size is taken from it.
        picture->SetSprite(db.icon);
        picture->SetNativeSize();
        // A hero still to come keeps the template's own scale.
        if (!db.commingSoon) picture->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    }
    if (auto* own = gameObject().GetComponent<engine::ui::Image>()) {
        own->SetSharedMaterial(db.commingSoon ? material : nullptr);
    }
    if (engine::Text* text = levelText.Get()) text->SetText(db.commingSoon ? std::string() : "Lv." + std::to_string(db.level()));
    Show(selectedObj, db.used());
    Show(lockObj, !db.unlocked());
}

void HeroInventoryItem::Select() {
    if (!database) return;
    if (database->commingSoon) {
        GameNotice::PushNoticeCommingSoon();
        return;
    }
    // Looks for the tab again if Start has not found it yet, inactive parents included.
    if (!*tabHeroes_) *tabHeroes_ = gameObject().GetComponentInParent<TabHeroes>(true);
    if (TabHeroes* tab = tabHeroes_->Get()) tab->ShowHero(this);
}

void HeroInventoryItem::Selecting(bool value) { Show(selectingObj, value); }

// The hero now shown in the tab gets no dot here, since the tab answers for that one itself.
// Without a tab the entry decides by the upgrade check alone.
bool HeroInventoryItem::NoticeActivate() {
    const TabHeroes* tab = tabHeroes_->Get();
    return database && (!tab || tab->database != database) && CanUpgradeHero(*database);
}
