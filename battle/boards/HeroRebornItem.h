#pragma once
// One hero cell of the revive board: the hero's icon, a lock while the hero is not unlocked and a
// mark on the chosen one. Cells are copies of a template, so the cell wires its own button.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

class BoardReborn;
class HeroDatabase;

class HeroRebornItem : public engine::Behaviour {
public:
    HeroDatabase* database = nullptr;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<BoardReborn> board;

    void Setup(HeroDatabase& table);
    void Select(bool selected);
    // The cell's button.
    void Select();

    void Awake() override;
};
