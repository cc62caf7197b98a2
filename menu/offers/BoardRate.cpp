/*
 * Rating opens the game's link, closes the board and stores the time from which it may pop up
 * again.
 */
#include "menu/offers/BoardRate.h"

#include "core/device/Link.h"
#include "core/state/GameDatas.h"
#include "engine/text/WallClock.h"
#include "menu/offers/OfferBoard.h"

void BoardRate::Rate() {
    Link::Open(Link::linkGame());
    offers::Close(*this);
    GameDatas::SetTimePopBoard(BoardID::rate, engine::WallClock::Current().Now().AddDays(kAskAgainDays));
}
