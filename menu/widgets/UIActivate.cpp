/*
 * Sets each button's visibility from its kind's activate(). Kinds that can change while the menu
 * is open also list the events that make them ask again, and that list should match what
 * activate() reads.
 */
#include "menu/widgets/UIActivate.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"

void UIActivate::Setup() { gameObject().SetActive(activate()); }

namespace {
// An active board is not enough; it must also have popped at least once.
bool Popped(BoardID board) { return GameDatas::IsActivateBoard(board) && GameDatas::GetCountPopBoard(board) > 0; }

const std::vector<EventID> kOfferEvents = {EventID::ActivateBoardChanged, EventID::CountPopBoardChanged};
}  // namespace

void UIActivateOnEvents::Start() {
    // The base Start makes the first decision, before any event arrives.
    UIActivate::Start();
    for (EventID id : events()) EventDispatcher::AddEvent(id, *this, [this](const std::any&) { Setup(); });
}

bool ButtonArena::activate() const { return GameDatas::StageCurrent() >= GameDatas::stageActivateArena; }

bool ButtonBeginer::activate() const { return Popped(BoardID::saleHeroMegan); }
std::vector<EventID> ButtonBeginer::events() const { return kOfferEvents; }

bool ButtonSaleDrone::activate() const {
    return GameDatas::StageCurrent() >= GameDatas::stagePopBeginer && Popped(BoardID::saleDrone);
}
std::vector<EventID> ButtonSaleDrone::events() const { return kOfferEvents; }

bool ButtonSaleHeroCelen::activate() const { return Popped(BoardID::saleHeroCelen); }
std::vector<EventID> ButtonSaleHeroCelen::events() const { return kOfferEvents; }

bool ButtonSaleHeroKanika::activate() const {
    // Waits until the other hero's board is no longer active. Pop counts play no part, so only the
    // board event is listened to.
    return !GameDatas::IsActivateBoard(BoardID::saleHeroMegan) && GameDatas::IsActivateBoard(BoardID::saleHeroKanika);
}
std::vector<EventID> ButtonSaleHeroKanika::events() const { return {EventID::ActivateBoardChanged}; }
