#pragma once
// The rules of a hard or very hard stage, shown at its start. For now it only keeps the text;
// showing it comes with the in-play boards.
#include <string>

#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

class BoardDescribeLevel : public engine::Behaviour, public IBoard {
public:
    void OnClose() override {}
    void OnBegin() override {}
    virtual void Setup(const std::string& text) { describeText = text; }

    std::string describeText;
};
