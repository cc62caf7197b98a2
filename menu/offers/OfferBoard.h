#pragma once
// What every offer board does when claimed: the bonuses are paid with icons flying to the
// counters, and the board closes by its object's name.
#include <string_view>

namespace engine {
class Behaviour;
}

namespace offers {

// Gems first, then gold.
void PayBonus(engine::Behaviour& board, int gemBonus, int goldBonus);
void Close(engine::Behaviour& board);

}  // namespace offers
