/*
 * Shows one difficulty button according to the state given to Setup and passes presses on to the
 * board above it in the hierarchy.
 */
#include "menu/map/StageLevel.h"

#include "engine/object/GameObject.h"
#include "core/visual/ImageMaterial.h"
#include "core/visual/ImageUI.h"
#include "menu/map/BoardSelectLevel.h"

void StageLevel::Awake() { *boardSelectLevel_ = gameObject().GetComponentInParent<BoardSelectLevel>(true); }

void StageLevel::Setup(int state) {
    // Won and next levels (-1 and 0) both count as active; state 1 clears the flag and picks the
    // locked sprite and full effect.
    activate = state <= 0;
    if (engine::GameObject* won = starObj.Get()) won->SetActive(state == -1);
    if (ImageUI* image = imageUI.Get()) image->SetIndex(state == 1 ? 1 : 0);
    if (ImageMaterial* picture = icon.Get()) picture->SetFloat("_EffectAmount", activate ? 0.0f : 1.0f);
}

void StageLevel::Select() {
    // Covers a press that comes when Awake has not found the board.
    if (!*boardSelectLevel_) *boardSelectLevel_ = gameObject().GetComponentInParent<BoardSelectLevel>(true);
    if (BoardSelectLevel* board = boardSelectLevel_->Get()) board->SelectLevel(this);
}

void StageLevel::Selected(bool value) {
    if (engine::GameObject* frame = selectedObj.Get()) frame->SetActive(value);
}
