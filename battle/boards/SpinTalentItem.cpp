/*
 * Ties one wheel slot to the pointer: each angle the pointer reports is compared with the slot's
 * own, which lights or dims it. GetAngle has to run once the slot is in place, because the
 * comparison uses the stored angle.
 */
#include "battle/boards/SpinTalentItem.h"

#include <cmath>

#include "battle/boards/Spin.h"
#include "core/audio/AudioManager.h"
#include "core/tables/TalentDatabase.h"

namespace {

// Half the width of the band in which the pointer lights a slot.
constexpr float kBand = 20.0f;

}  // namespace

void SpinTalentItem::Apply(const Def& def) {
    preview = def.preview;
    activeObj = def.activeObj;
    selectObj = def.selectObj;
    spin = def.spin;
}

void SpinTalentItem::Awake() {
    // The pointer must be wired before this runs, or the slot never hears it.
    if (Spin* pointer = spin.Get()) pointer->onSpin.AddListener(*this, [this](int a) { OnSpin(a); });
}

void SpinTalentItem::Setup(const TalentDatabase& table) {
    talentID = table.talentID;
    if (engine::ui::Image* image = preview.Get()) {
        image->SetSprite(table.icon);
        image->SetNativeSize();
    }
}

void SpinTalentItem::Select(bool on) {
    if (engine::GameObject* o = selectObj.Get()) o->SetActive(on);
}

void SpinTalentItem::Activate(bool on) {
    if (engine::GameObject* o = activeObj.Get()) o->SetActive(on);
}

void SpinTalentItem::GetAngle() {
    // A slot straight up gives 0, one to the left 90, and one to the right -90, which becomes 270.
    const engine::Vector3 p = transform().localPosition();
    // atan2 of the place against up (0, 1), counter-clockwise positive.
    float degrees = std::atan2(-p.x, p.y) * 180.0f / 3.14159265f;
    if (degrees < 0.0f) degrees += 360.0f;
    angle = degrees;
}

void SpinTalentItem::OnSpin(int pointerAngle) {
    const bool inside = std::abs(static_cast<float>(pointerAngle) - angle) < kBand;
    // The sound plays on entry only; a slot at 90 is lit from 71 to 109.
    if (inside && !activated) AudioManager::PlaySoundStatic("spin_rotate");
    activated = inside;
    Activate(inside);
}
