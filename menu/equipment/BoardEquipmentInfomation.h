#pragma once
// "BoardEquipmentInfomation": one piece in detail. The player wears it in the first free slot,
// takes it off, or raises its level for gems up to five levels per rank.
#include <string>

#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/equipment/PieceLook.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class EquipmentDatabase;

class BoardEquipmentInfomation : public engine::Behaviour, public IBoard {
public:
    static constexpr const char* boardName = "BoardEquipmentInfomation";

    PieceLook look;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> describeText;
    engine::Ref<engine::Text> priceUpgradeText;
    engine::Ref<engine::GameObject> buttonSelect;
    engine::Ref<engine::GameObject> buttonRemove;
    engine::Ref<engine::GameObject> buttonUpgrade;
    engine::Ref<engine::GameObject> maxObj;
    EquipmentDatabase* database = nullptr;
    std::string id;

    // Opens the board on the piece.
    static void Open(EquipmentDatabase& table, const std::string& pieceId);

    void OnBegin() override {}
    void OnClose() override {}
    void Setup(EquipmentDatabase& table, const std::string& pieceId);
    void SetDescribe(bool showNext);
    void Select();
    void Remove();
    void Upgrade();
    void NoticeMaxLevel();

private:
    bool listening_ = false;
};
