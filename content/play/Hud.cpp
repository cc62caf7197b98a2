/*
 * Three small behaviours that each keep one HUD piece current: one by a timed coroutine, one by
 * comparing a count each frame, one by redrawing on an event.
 */
#include "content/play/Hud.h"

#include <string>

#include "battle/hero/Hero_Destroyed.h"
#include "battle/run/GamePlay_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::play {

void HudAutoHide::OnEnable() { StartCoroutine(IEHide(this)); }

engine::Routine HudAutoHide::IEHide(HudAutoHide* self) {
    co_await engine::WaitForSeconds(self->time);
    self->gameObject().SetActive(false);
}

void RebornCatcher::Start() { Show(Hero_Destroyed::kMaxReborn - GamePlay_Data::CountReborn()); }

void RebornCatcher::Update() {
    const int left = Hero_Destroyed::kMaxReborn - GamePlay_Data::CountReborn();
    if (left != shown_) Show(left);
}

void RebornCatcher::Show(int left) {
    shown_ = left;
    // A negative count shows as 0, but shown_ keeps the raw value, so Update does not write the
    // label again every frame.
    if (engine::Text* text = rebornText.Get()) text->SetText(std::to_string(left < 0 ? 0 : left));
}

void TalentIconsCatcher::Start() {
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any&) { Refresh(); });
    Refresh();
}

void TalentIconsCatcher::Refresh() {
    std::size_t used = 0;
    for (const auto& [id, level] : GamePlay_Data::GetTalents()) {
        if (used >= slots.size()) break;
        const TalentDatabase* table = ResourcesData::GetTalentDatabase(id);
        engine::ui::Image* slot = slots[used].Get();
        // A skipped talent leaves `used` alone, so the icons stay packed: levels 2, 0 and 1 fill
        // slots 0 and 1.
        if (!table || !slot || level <= 0) continue;
        slot->SetSprite(table->icon);
        slot->gameObject().SetActive(true);
        ++used;
    }
    // Switches off the slots this pass did not fill, including those still lit from a longer row.
    for (std::size_t i = used; i < slots.size(); ++i) {
        if (engine::ui::Image* slot = slots[i].Get()) slot->gameObject().SetActive(false);
    }
}

}  // namespace content::play
