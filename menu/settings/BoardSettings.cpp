/*
 * Shows the stored graphics level on three toggles and applies a newly chosen one.
 */
#include "menu/settings/BoardSettings.h"

#include "core/state/GameDatas.h"
#include "engine/render/Screen.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

void BoardSettings::Start() {
    const int stored = GameDatas::Graphic();
    engine::Toggle* toggles[] = {graphicLow.Get(), graphicMedium.Get(), graphicHigh.Get()};
    // Shown before anyone listens, so showing the stored level applies nothing.
    for (int i = 0; i < 3; ++i) {
        // Stored levels start at 1 and quality levels at 0: a stored 2 lights medium, whose
        // listener sets level 1.
        if (toggles[i]) toggles[i]->SetIsOn(stored == i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        if (!toggles[i]) continue;
        toggles[i]->onValueChanged.AddListener(*this, [quality = i](bool on) {
            // A toggle going off is ignored, so only the newly chosen one sets the level.
            if (on) engine::QualitySettings::SetLevel(quality);
        });
    }
}
