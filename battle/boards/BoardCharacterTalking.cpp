/*
 * Hands the line to the runner and turns each press into either ending the typing or closing the
 * board by its object's name; without a runner the first press closes it.
 */
#include "battle/boards/BoardCharacterTalking.h"

#include "battle/stage/GamePlay_Controller.h"

void BoardCharacterTalking::Setup(const std::string& text) {
    if (TextRuner* runer = textRuner.Get()) runer->SetText(text);
}

void BoardCharacterTalking::Continue() {
    TextRuner* runer = textRuner.Get();
    if (runer && runer->activate) {
        runer->Ignore();
        return;
    }
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CloseBoard(gameObject().name);
}
