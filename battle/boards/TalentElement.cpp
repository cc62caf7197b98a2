/*
 * Runs one slot of the talent offer. Setup deals a talent into the slot and previews the level a
 * pick would give; Select adds the talent to the run, lights the earned star and reports to the
 * board; WatchVideo reaches the same Select through a rewarded ad. SetState only changes the look
 * and the buttons, and Setup leaves the state as it was.
 */
#include "battle/boards/TalentElement.h"

#include "battle/boards/BoardSelectTalent.h"
#include "battle/boards/TalentStar.h"
#include "battle/run/GamePlay_Data.h"
#include "core/audio/AudioManager.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"
#include "engine/render/Material.h"
#include "online/ads/WatchAds.h"

namespace {

// The taken slot glows in the board's gold.
const engine::Color kTakenColor(212.0f / 255.0f, 162.0f / 255.0f, 87.0f / 255.0f, 1.0f);

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Switches the component's whole object, so a hidden button disappears instead of just going dead.
template <typename T>
void Show(const engine::Ref<T>& c, bool on) {
    if (T* component = c.Get()) component->gameObject().SetActive(on);
}

}  // namespace

void TalentElement::Apply(const Def& def) {
    nameText = def.nameText;
    describeText = def.describeText;
    icon = def.icon;
    star = def.star;
    buttonSelect = def.buttonSelect;
    selectedObj = def.selectedObj;
    buttonWatchVideo = def.buttonWatchVideo;
    bgs.assign(def.bgs.begin(), def.bgs.end());
    newObj = def.newObj;
}

void TalentElement::Setup(TalentID id) {
    talentID = id;
    TalentDatabase* table = ResourcesData::GetTalentDatabase(id);
    if (!table) return;
    if (engine::Text* text = nameText.Get()) text->SetText(table->talentName());
    if (engine::ui::Image* image = icon.Get()) image->SetSprite(table->icon);
    // The flag is read before it is set: the badge shows the first time a talent is dealt, and no
    // later deal shows it while the flag stays set.
    Show(newObj.Get(), !table->firstAppear());
    table->SetFirstAppear(true);
    const int level = GamePlay_Data::GetLevelTalent(id);
    if (engine::Text* text = describeText.Get()) text->SetText(table->GetTalentDescribe(level + 1));
    if (TalentStar* row = star.Get()) {
        row->gameObject().SetActive(!table->consume);
        // Setup must come first, because it turns off the stars above the held level. With level 2
        // held, two stars stand idle, the third is highlighted and the text describes level 3.
        row->Setup(level);
        row->SetupHighlight(level + 1);
    }
}

void TalentElement::Select() {
    // Added before the level is read, so the star lit below is the one just earned.
    GamePlay_Data::AddTalent(talentID);
    const TalentDatabase* table = ResourcesData::GetTalentDatabase(talentID);
    // A one-time talent keeps no level and shows no stars: there is no star to light.
    if (!table || !table->consume) {
        const int level = GamePlay_Data::GetLevelTalent(talentID);
        if (TalentStar* row = star.Get()) row->LevelUp(level);
        if (level > 5) AudioManager::PlaySoundStatic("star_super");
    }
    if (BoardSelectTalent* owner = board.Get()) owner->AddItem(*this);
}

void TalentElement::WatchVideo() {
    // The ad may end after the slot is gone, so the callback holds a Ref and does nothing once
    // that is empty.
    engine::Ref<TalentElement> self(this);
    WatchAds::WatchRewardedVideo([self] {
        if (TalentElement* element = self.Get()) element->Select();
    });
}

void TalentElement::SetState(int state) {
    state_ = state;
    // At most one of the three shows; kStateDone matches none of them and leaves the slot bare.
    Show(buttonSelect, state == kStateOpen);
    Show(selectedObj.Get(), state == kStateTaken);
    Show(buttonWatchVideo, state == kStateByVideo);
    const bool taken = state == kStateTaken;
    for (const auto& bg : bgs) {
        engine::ui::Image* image = bg.Get();
        if (!image) continue;
        engine::Material& material = image->material();
        // Both values are written in every state, so a slot that leaves the taken state loses its
        // glow.
        material.SetFloat("_EffectAmount", taken ? 0.6f : 0.0f);
        material.SetColor("_Color", taken ? kTakenColor : engine::Color::white);
    }
}
