/*
 * Shared steps of the offer boards: adding the bonuses to the stored totals with their icon
 * effects, and closing a board through the board host.
 */
#include "menu/offers/OfferBoard.h"

#include "core/rewards/EffectManager.h"
#include "core/state/GameDatas.h"
#include "core/ui/Board_UIs.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace offers {

void PayBonus(engine::Behaviour& board, int gemBonus, int goldBonus) {
    GameDatas::SetGem(GameDatas::Gem() + gemBonus);
    GameDatas::SetGold(GameDatas::Gold() + goldBonus);
    EffectManager::GemPop(board.transform());
    EffectManager::GoldPop(board.transform());
}

void Close(engine::Behaviour& board) {
    // The host finds the board by name, so the object must keep the name it was opened under.
    if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard(board.gameObject().name);
}

}  // namespace offers
