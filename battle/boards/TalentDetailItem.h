#pragma once
// A line of the detail board: a talent's cell with its name and what its new level does.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class TalentDatabase;
class TalentSummaryElement;

class TalentDetailItem : public engine::Behaviour {
public:
    struct Def {
        TalentSummaryElement* preview = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* describeText = nullptr;
    };
    void Apply(const Def& def);

    engine::Ref<TalentSummaryElement> preview;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> describeText;

    void Setup(const TalentDatabase& table, int level);
};
