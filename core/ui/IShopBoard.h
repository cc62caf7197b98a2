#pragma once
// The shop board's sections, as the shortage notices reach them: they open "BoardShop" and glide
// it to the currency the player lacks.
class IShopBoard {
public:
    virtual ~IShopBoard() = default;
    virtual void GotoGem() = 0;
    virtual void GotoGold() = 0;
};
