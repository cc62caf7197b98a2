#pragma once
// "BoardHeroTeam": the selected hero in the middle and its team places around it. The team is
// the main hero's own; each member takes a share of every hit off the hero in play.
#include <vector>

#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class HeroTeamSlot;
class ObjectRenderer;

class BoardHeroTeam : public engine::Behaviour, public IBoard {
public:
    engine::Ref<ObjectRenderer> mainRen;
    engine::Ref<engine::Text> noticeText;
    engine::Ref<engine::GameObject> highlight;
    std::vector<engine::Ref<HeroTeamSlot>> slots;

    void Awake() override;
    void OnEnable() override;
    void OnBegin() override {}
    void OnClose() override {}

    void Setup();
    void AddSlot(int slot, HeroID hero);
    void RemoveSlot(int slot);
    void ResetTeam();

private:
    bool listening_ = false;
};
