#pragma once
// One slot of the talent offer: the talent dealt into it, its level stars, and the buttons that
// take it (free, or by video once another slot has been taken).
#include <vector>

#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BoardSelectTalent;
class TalentStar;

class TalentElement : public engine::Behaviour {
public:
    struct Def {
        engine::Text* nameText = nullptr;
        engine::Text* describeText = nullptr;
        engine::ui::Image* icon = nullptr;
        TalentStar* star = nullptr;
        engine::Button* buttonSelect = nullptr;
        engine::GameObject* selectedObj = nullptr;
        engine::Button* buttonWatchVideo = nullptr;
        std::vector<engine::ui::Image*> bgs;
        engine::GameObject* newObj = nullptr;
    };
    void Apply(const Def& def);

    // Nothing taken yet; this slot taken; another taken and one more may be; two taken.
    static constexpr int kStateOpen = 0;
    static constexpr int kStateTaken = 1;
    static constexpr int kStateByVideo = 2;
    static constexpr int kStateDone = 3;

    TalentID talentID = TalentID::magnetic;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> describeText;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<TalentStar> star;
    engine::Ref<engine::Button> buttonSelect;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::Button> buttonWatchVideo;
    std::vector<engine::Ref<engine::ui::Image>> bgs;
    engine::Ref<engine::GameObject> newObj;
    engine::Ref<BoardSelectTalent> board;

    void Setup(TalentID id);
    void Select();
    void WatchVideo();
    void SetState(int state);
    int state() const { return state_; }

    engine::Button* ButtonSelect() const { return buttonSelect.Get(); }

private:
    int state_ = kStateOpen;
};
