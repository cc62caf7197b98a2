#pragma once
// A small icon of a talent the run holds, in the row under the talent offer.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

class TalentSummaryElementMini : public engine::Behaviour {
public:
    struct Def {
        engine::ui::Image* preview = nullptr;
    };
    void Apply(const Def& def) { preview = def.preview; }

    engine::Ref<engine::ui::Image> preview;
};
