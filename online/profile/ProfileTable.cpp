/*
 * Fills the profile panel from a record, for the player's own board and for the popup. Both end in
 * ProfileTable::Setup: the board passes a record built from local state, the popup one it was
 * given or has read by id. The panel is filled at once except for the arena rank, which a separate
 * read brings later and which the panel's stored id ties to the player on show. Edits on the own
 * board go straight to the stored state.
 */
#include "online/profile/ProfileTable.h"

#include <algorithm>

#include "core/device/DeviceServices.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/GameExtension.h"
#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/GameNotice.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "online/arena/ArenaAPI.h"
#include "online/arena/ArenaRankUI.h"
#include "online/flags/NationalFlag.h"
#include "online/profile/Profile.h"
#include "platform/app/Clipboard.h"
#include "platform/task/Services.h"

namespace {

const engine::Color kStageColor(1.0f, 0.92156863f, 0.015686275f, 1.0f);

std::string ValueLine(const char* key, const std::string& value) {
    // The numbered placeholders put the label first although the value is argument 0: a label
    // "Stage" and a value "12" give "Stage: 12".
    return engine::Format("{1}: {0}", value, language::LanguageManager::GetText(key));
}

// Walks the tables and looks each entry up in the pairs, so an entry without a pair still gets a
// cell, drawn locked. With heroes A, B and C and the single pair (B, 5), B shows level 5 and the
// others are locked. If an id occurs twice, the first pair counts.
template <typename Id, typename Table, typename IdOf>
void FillCells(ElementStruct& cells, const std::vector<Table*>& tables, const std::vector<std::pair<Id, int>>& pairs,
               IdOf idOf) {
    cells.Clear();
    for (const Table* table : tables) {
        if (!table) continue;
        const auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == idOf(*table); });
        const bool locked = pair == pairs.end();
        engine::GameObject* cell = cells.GenerateObject();
        if (!cell) continue;
        // The pair is read only when the cell is unlocked, because a failed search leaves it at
        // end(), which must not be dereferenced.
        if (auto* item = cell->GetComponent<CharacterProfileItem>())
            item->Setup(table->icon, locked ? 1 : pair->second, locked);
    }
}

}  // namespace

void CharacterProfileItem::Setup(const std::string& icon, int level, bool locked) {
    if (engine::ui::Image* image = preview.Get()) {
        image->SetSprite(icon);
        // Follows SetSprite because the native size is that of the sprite now set.
        image->SetNativeSize();
    }
    if (engine::Text* text = levelText.Get()) text->SetText(locked ? std::string() : engine::Format("Lv.{0}", level));
    if (engine::GameObject* lock = lockedObj.Get()) lock->SetActive(locked);
}

void ProfileTable::Setup(const Profile& profile) {
    // Set before the arena read starts, because its answer is compared with this id; CopyID uses
    // it too.
    id = profile.id;
    // Filling the field without a notification keeps a listener such as OnNameEdited from taking
    // the shown, possibly shortened name for an edit and storing it.
    if (engine::InputField* name = playerNameText.Get()) name->SetTextWithoutNotify(Profile::ShownName(profile.playerName));
    if (engine::Text* t = levelText.Get()) t->SetText(engine::Format("Level {0}", profile.level));
    if (engine::Text* t = idText.Get()) t->SetText(engine::Format("ID: {0}", profile.id));
    if (engine::ui::Image* bar = expBar.Get()) bar->SetFillAmount(profile.expRatio);
    if (NationalFlag* f = flag.Get()) f->Setup(profile.national);
    if (engine::Text* t = stageText.Get())
        t->SetText(ValueLine("stage_unlocked", GameExtension::ToColor(profile.stageUnlocked, kStageColor)));
    if (engine::Text* t = starText.Get())
        t->SetText(ValueLine("star_collected", engine::Format("{0} {1}", TextIcon::star, profile.starCollected)));
    if (engine::Text* t = goldText.Get())
        t->SetText(ValueLine("gold_collected", engine::Format("{0} {1}", TextIcon::gold, profile.goldCollected)));
    if (engine::Text* t = gemText.Get())
        t->SetText(ValueLine("gem_collected", engine::Format("{0} {1}", TextIcon::gem, profile.gemCollected)));

    FillCells(heroStruct, ResourcesData::GetHeroDatabases(), profile.heroes,
              [](const HeroDatabase& hero) { return hero.heroID; });
    FillCells(droneStruct, ResourcesData::GetDroneDatabases(), profile.drone,
              [](const DroneDatabase& drone) { return drone.droneID; });

    // Resets a reused panel, which would otherwise keep the previous player's rank when the read
    // brings none.
    if (ArenaRankUI* ui = rank.Get()) ui->SetRank(1);
    engine::Ref<ProfileTable> self(this);
    // The answer needs its own copy, since the panel's id can change meanwhile: after Setup for A
    // and then B, the answer for A still carries A and is dropped.
    const std::string shown = id;
    ArenaAPI::GetPlayerData(id, [self, shown](const ArenaRead<Arena_PlayerData>& read) {
        ProfileTable* table = self.Get();
        // A later Setup shows another player by now.
        if (!table || table->id != shown || !read.value) return;
        if (ArenaRankUI* ui = table->rank.Get()) ui->SetRank(read.value->rank);
    });
}

void ProfileTable::CopyID() {
    if (platform::Services* services = DeviceServices::Get()) services->Clip().SetText(id);
    GameNotice::PushNotice(language::LanguageManager::GetText("notice_coppied_id"));
}

void PopupProfilePlayer::Setup(const std::string& id) {
    if (id.empty()) return;
    // The popup may be gone when the answer comes, so it is reached through a Ref. With a
    // malformed id or no database the answer comes within this call.
    engine::Ref<PopupProfilePlayer> self(this);
    Profile::GetProfile(id, [self](const std::optional<Profile>& profile) {
        PopupProfilePlayer* popup = self.Get();
        if (!popup) return;
        if (!profile) {
            popup->gameObject().SetActive(false);
            return;
        }
        popup->Setup(*profile);
    });
}

void PopupProfilePlayer::Setup(const Profile& profile) {
    if (ProfileTable* t = table.Get()) t->Setup(profile);
}

void BoardProfile::Awake() {
    if (engine::InputField* field = playerNameInputField.Get()) {
        field->onValueChanged.AddListener(*this, [this](const std::string& text) { OnNameEdited(text); });
    }
    // A change of country updates the flag alone, without setting up the whole table and asking
    // for the arena rank again.
    EventDispatcher::AddEvent(EventID::NationalChanged, *this, [this](const std::any&) { OnNationalChanged(); });
}

void BoardProfile::OnBegin() {
    if (ProfileTable* t = profileTable.Get()) t->Setup(Profile::GetMine());
}

void BoardProfile::OnNameEdited(const std::string& text) {
    if (text.empty()) return;
    // The text is stored as typed; ShownName shortens it only for display.
    GameDatas::SetPlayerName(text);
}

void BoardProfile::OnNationalChanged() {
    if (NationalFlag* f = flag.Get()) f->Setup(GameDatas::national());
}
