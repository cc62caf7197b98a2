#pragma once
// "BoardDailyGift": one gift a day in weeks of seven. The timer shows how long until the next day
// can be taken, and its end turns that day claimable on screen.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/text/DateTime.h"
#include "menu/heroes/INotice.h"

namespace engine {
class Text;
}
class CountDown;

class BoardDailyGift : public engine::Behaviour, public IBoard, public INotice {
public:
    engine::Ref<CountDown> timer;
    engine::Ref<engine::Text> timeText;

    static engine::DateTime timeTarget();

    void Awake() override;
    void OnBegin() override { TimeSetup(); }
    void OnClose() override {}
    void TimeSetup();
    void OnTime(engine::TimeSpan remaining);
    // A gift can be taken now.
    bool NoticeActivate() override;
};
