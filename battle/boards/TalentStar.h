#pragma once
// A talent's row of level stars: one star a level, under plain frames while the talent is low and
// a red frame once it nears the top. Its animators run on real time, as the boards that show it
// are open over a paused game.
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class TalentStar : public engine::Behaviour {
public:
    struct Def {
        std::vector<engine::GameObject*> stars;
        std::vector<engine::GameObject*> starsNormalObj;
        engine::GameObject* starRedObj = nullptr;
        engine::TemplateRef starPoc;
    };
    void Apply(const Def& def);

    // One a level, each with an animator of the states "idle" and "highlight".
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::vector<engine::Ref<engine::GameObject>> starsNormalObj;
    engine::Ref<engine::GameObject> starRedObj;
    // Played where a star is earned.
    engine::TemplateRef starPoc;

    // The stars of the levels held.
    void Setup(int level);
    // The star a pick would earn.
    void SetupHighlight(int level);
    // The star just earned.
    void LevelUp(int level);
    // As Setup, with the red frame kept for the top level alone (the summary shows a full row).
    void Setup2(int level);

private:
    void Show(int level, int normalBelow, int redAbove);
    engine::GameObject* Star(int level) const;
};
