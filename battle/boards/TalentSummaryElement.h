#pragma once
// A talent cell of the summary and detail boards: its icon and level stars; a tap tells what
// the talent does at that level.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

#include <string_view>

class TalentDatabase;
class TalentStar;

class TalentSummaryElement : public engine::Behaviour {
public:
    struct Def {
        engine::ui::Image* icon = nullptr;
        TalentStar* star = nullptr;
    };
    void Apply(const Def& def);

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<TalentStar> star;
    // A table asset, never owned.
    const TalentDatabase* database = nullptr;
    int level = 0;

    void Setup(std::string_view iconName, int value);
    void OnClickShowInfo();
};
