#pragma once
// One difficulty button of "BoardSelectLevel". Against the stage's stars n its state is -1 when
// its level is below n (won), 0 when equal (the next to win), 1 when above (locked).
#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class BoardSelectLevel;
class ImageMaterial;
class ImageUI;

class StageLevel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> starObj;
    // Sprite 0 open, 1 locked.
    engine::Ref<ImageUI> imageUI;
    // Greyed while the level is locked.
    engine::Ref<ImageMaterial> icon;
    GameLevel gameLevel = GameLevel::normal;
    bool activate = false;

    void Awake() override;
    void Setup(int state);
    void Select();
    void Selected(bool value);
    bool IsActivate() const { return activate; }

private:
    engine::NotCopied<engine::Ref<BoardSelectLevel>> boardSelectLevel_;
};
