/*
 * Rebuilds the title and the talent cells from the run's current data each time the board comes on
 * top, so nothing is kept between showings. The game mode is read once and decides both the title
 * and whether the quit button may be hidden. The other methods only pass on: quitting loads the
 * menu scene, while the settings and closing go through the stage controller.
 */
#include "battle/boards/BoardSummaryTalent.h"

#include "battle/boards/TalentSummaryElement.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"
#include "engine/text/Format.h"

void BoardSummaryTalent::Setup() {
    const bool normal = GameSetup::gameMode == GameMode::normal;
    if (engine::Text* text = titleText.Get()) {
        using language::LanguageManager;
        // In normal mode, stage 3 gives the translated word for stage, then 3, then the difficulty
        // coloured in brackets.
        text->SetText(normal ? engine::Format("{0} {1} (<color=#F6FF2F>{2}</color>)", LanguageManager::GetText("stage"),
                                              GameSetup::stageSelected,
                                              LanguageManager::GetText(ToName(GameSetup::gameLevel)))
                             : LanguageManager::GetText("pause"));
    }
    items.Clear();
    for (const auto& [id, level] : GamePlay_Data::GetTalents()) {
        const TalentDatabase* table = ResourcesData::GetTalentDatabase(id);
        // A talent without a table makes no cell, so the list holds no blank for it.
        engine::GameObject* cell = table ? items.GenerateObject() : nullptr;
        auto* element = cell ? cell->GetComponent<TalentSummaryElement>() : nullptr;
        if (!element) continue;
        element->database = table;
        element->Setup(table->icon, level);
    }
    // A first-stage player has nowhere to go back to yet.
    if (engine::GameObject* quit = buttonQuit.Get()) quit->SetActive(!(normal && GameDatas::StageCurrent() == 1));
}

void BoardSummaryTalent::Quit() { LoadingManager::LoadScene("GameMenu"); }

void BoardSummaryTalent::OpenSettings() {
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->OpenBoard("BoardInGameSettings");
}

void BoardSummaryTalent::Close() {
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CloseBoard(kBoardName);
}
