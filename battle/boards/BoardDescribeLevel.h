#pragma once
// The rules of a hard or very hard stage, shown at its start while play waits.
#include <string>

#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class BoardDescribeLevel : public engine::Behaviour, public IBoard {
public:
    void OnClose() override {}
    void OnBegin() override {}
    virtual void Setup(const std::string& text);
    // Play goes on.
    void Close();

    std::string describeText;
    engine::Ref<engine::Text> label;
};
