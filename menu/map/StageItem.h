#pragma once
// One stage button of the map. Its stage number is its place among its siblings, from 1.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class Node_StageItem;
class SelectStage;
class StageStar;

class StageItem : public engine::Behaviour {
public:
    engine::Ref<StageStar> star;
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::GameObject> passObj;
    engine::Ref<engine::GameObject> currentObj;
    engine::Ref<engine::GameObject> lockedObj;
    // The path to the next stage.
    engine::Ref<Node_StageItem> nodeStageItemObj;
    // The map content, moved so that the stage just passed sits in view.
    engine::Ref<engine::RectTransform> parentGObj;
    bool locked = false;
    bool commingSoon = false;

    int stage() const;

    void Awake() override;
    void Start() override;
    void Setup();
    void Select();

private:
    engine::NotCopied<engine::Ref<SelectStage>> selectStage_;
};
