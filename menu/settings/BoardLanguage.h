#pragma once
// "BoardLanguage": one LanguageItem a language of the text tables.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

class BoardLanguage : public engine::Behaviour, public IBoard {
public:
    void OnBegin() override {}
    void OnClose() override {}
};
