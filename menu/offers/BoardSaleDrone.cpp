/*
 * Keeps one drone of the list on offer by storing its index and the time of the next change in the
 * game state, so both are shared by any instance of the board. Setup moves the index on once that
 * time has passed, repairs an index that yields no drone, then shows the skill text. Claim unlocks
 * the drone at the stored index, pays the bonuses and turns the offer off.
 */
#include "menu/offers/BoardSaleDrone.h"

#include "core/state/GameDatas.h"
#include "core/tables/DroneDatabase.h"
#include "engine/log/Log.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Text.h"
#include "menu/offers/OfferBoard.h"

namespace {

// The stored "DroneSale" is the offer's place in the board's list, kept in the drone-id slot of
// the stored state.
int StoredIndex() { return static_cast<int>(GameDatas::droneSale()); }
void StoreIndex(int index) { GameDatas::SetDroneSale(static_cast<DroneID>(index)); }

}  // namespace

DroneDatabase* BoardSaleDrone::database() const {
    const int index = StoredIndex();
    if (index < 0 || index >= static_cast<int>(databases.size())) return nullptr;
    return databases[static_cast<std::size_t>(index)];
}

engine::DateTime BoardSaleDrone::timeChangeDrone() { return GameDatas::timeChangeDroneSale(); }

void BoardSaleDrone::Setup() {
    if (databases.empty()) {
        engine::LogWarning("BoardSaleDrone: no drones to offer; the board closes");
        offers::Close(*this);
        return;
    }
    const engine::DateTime now = engine::WallClock::Current().Now();
    if (timeChangeDrone() < now) {
        // The new deadline is stored before the search, so the wait restarts even when no other
        // drone is found.
        GameDatas::SetTimeChangeDroneSale(now.AddHours(kChangeHours));
        const int current = StoredIndex();
        for (int i = 0; i < static_cast<int>(databases.size()); ++i) {
            const DroneDatabase* drone = databases[static_cast<std::size_t>(i)];
            // Takes the first locked drone from the head of the list, skipping the current one.
            // With index 1 stored, entry 0 owned and entry 2 locked, it stores 2; with no match
            // the index stays.
            if (i != current && drone && !drone->unlocked()) {
                StoreIndex(i);
                break;
            }
        }
    }
    DroneDatabase* drone = database();
    // A null entry in the list ends up here too, and the head may itself be null, hence the second
    // check below.
    if (!drone) {
        // A list shortened since the index was stored: start again at its head.
        StoreIndex(0);
        drone = database();
    }
    if (describeText && drone) describeText->SetText(drone->describeSkill());
}

void BoardSaleDrone::Claim() {
    DroneDatabase* drone = database();
    if (!drone) {
        engine::LogWarning("BoardSaleDrone: no drone on offer; the board closes");
        offers::Close(*this);
        return;
    }
    drone->Unlock();
    // Paid while the board is still open, as the icon effects are given its transform.
    offers::PayBonus(*this, gemBonus, goldBonus);
    GameDatas::ActivateBoard(BoardID::saleDrone, false);
    offers::Close(*this);
}
