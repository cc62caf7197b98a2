#pragma once
// Registers the reward cell templates the gifts name ("GiftCell_Gold", "GiftCell_Gem",
// "GiftCell_Hero", "GiftCell_Drone", "GiftCell_Equipment").
namespace content {

void RegisterGiftCells();

}  // namespace content
