#pragma once
// "BoardSaleEquipment": six pieces of equipment whose ranks follow one of five rank rows, rolled
// once per visit of the menu. Claiming it gives the six pieces and leaves the board open, so the
// same pieces can be taken again while it stays open.
#include "core/rewards/ElementStruct.h"
#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

#include <array>
#include <vector>

struct SaleEquipmentStruct {
    EquipmentID equipmentID = EquipmentID::none;
    int rank = 1;
    int count = 1;
};

class BoardSaleEquipment : public engine::Behaviour, public IBoard {
public:
    static constexpr std::array<std::array<int, 6>, 5> kRankRows{{
        {6, 4, 3, 3, 3, 2},
        {6, 4, 4, 3, 3, 2},
        {5, 5, 5, 4, 4, 3},
        {5, 5, 5, 4, 3, 2},
        {6, 3, 3, 3, 3, 3},
    }};

    // Of SaleEquipmentPreview cells.
    ElementStruct elementStruct;
    std::vector<SaleEquipmentStruct> saleEquipmentStructs;

    void Awake() override { GenerateEquipmentStruct(); }
    void OnBegin() override {}
    void OnClose() override {}
    void GenerateEquipmentStruct();
    void GenerateList();
    void Claim();
};
