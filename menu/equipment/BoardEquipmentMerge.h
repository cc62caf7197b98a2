#pragma once
// "BoardEquipmentMerge": two pieces of one kind and one rank make one piece of the next rank.
// The first piece chosen keeps its id, its slot and the higher of the two levels; the second is
// given up. Merge all does this for every kind until no two pieces of a rank below the top are
// left.
#include <string>

#include "core/rewards/ElementStruct.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class EquipmentDatabase;
class EquipmentMergePreview;
class PopupMerge;

class BoardEquipmentMerge : public engine::Behaviour, public IBoard {
public:
    ElementStruct equipmentItemStruct;
    engine::Ref<EquipmentMergePreview> main;
    engine::Ref<EquipmentMergePreview> material;
    engine::Ref<EquipmentMergePreview> result;
    engine::Ref<engine::GameObject> buttonMerge;
    engine::Ref<engine::GameObject> buttonMergeAll;
    // Carries the PopupEquipmentInfo of the result.
    engine::Ref<engine::GameObject> boardInfo;
    engine::Ref<PopupMerge> popupMerge;

    void OnBegin() override;
    void OnClose() override {}

    void AddMaterial(EquipmentDatabase* table, const std::string& id);
    void Remove(EquipmentMergePreview& place);
    void Clean();
    void UpdateState();
    void GenerateEquipmentList();
    void Merge();
    void MergeAll();

private:
    bool listening_ = false;
};
