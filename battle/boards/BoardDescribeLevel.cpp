/*
 * Keeps the rules text even when no label is set, and closes through the stage controller by the
 * object's name.
 */
#include "battle/boards/BoardDescribeLevel.h"

#include "battle/stage/GamePlay_Controller.h"

void BoardDescribeLevel::Setup(const std::string& text) {
    describeText = text;
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void BoardDescribeLevel::Close() {
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CloseBoard(gameObject().name);
}
