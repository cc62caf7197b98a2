#pragma once
// The pickups fallen enemies and bosses leave: the experience gems "ItemDiamond1" (small),
// "ItemDiamond2" and "ItemDiamond3" (rare, large), "ItemGold", "ItemGem", "ItemAncientCoin", and the
// boss drops "ItemMeat", "ItemMagnet" and "ItemEquipment". Each lies on the "Item" layer with a
// small trigger, for the hero's collector to find.
namespace content {

void RegisterPickupTemplates();

}  // namespace content
