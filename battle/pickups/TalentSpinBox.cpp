/*
 * Sends a hit and a direct Pick down the same path: open the wheel, shield the hero, switch the
 * box off.
 */
#include "battle/pickups/TalentSpinBox.h"

#include "battle/boards/BoardTalentSpin.h"
#include "battle/damage/Base_Shield.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/object/GameObject.h"

void TalentSpinBox::TakeDamage(Damager*) { Pick(); }

void TalentSpinBox::Pick() {
    // Two hits in one frame must not open the wheel twice.
    if (!gameObject().activeInHierarchy()) return;
    // A missing controller or board skips the wheel alone; the shield is still given and the box
    // is still used up.
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) {
        engine::GameObject* board = controller->OpenAndReturnBoard("BoardTalentSpin");
        if (auto* wheel = board ? board->GetComponent<BoardTalentSpin>() : nullptr) wheel->Setup();
    }
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (auto* shield = hero ? hero->GetComponent<Base_Shield>() : nullptr) shield->Shield(2.0f);
    // This is what makes the check at the top turn later hits away.
    gameObject().SetActive(false);
}
