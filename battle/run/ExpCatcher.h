#pragma once
// The level and experience bar of the HUD, and the queue of talent offers: one offer per level
// gained, each waiting until no skill is being cast and no offer is on screen.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ExpCatcher : public engine::Behaviour {
public:
    struct Def {
        engine::Text* levelText = nullptr;
        engine::ui::Image* expBar = nullptr;
        engine::GameObject* highlightObj = nullptr;
    };
    void Apply(const Def& def) {
        levelText = def.levelText;
        expBar = def.expBar;
        highlightObj = def.highlightObj;
    }

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::ui::Image> expBar;
    engine::Ref<engine::GameObject> highlightObj;
    // The level up to which offers have been queued.
    int levelCurrent = 1;
    // A first offer at the very start of the stage.
    bool selectAwake = false;

    void Awake() override;
    void Start() override;

    void OnExpChanged();
    void OnLevelChanged();

private:
    static engine::Routine IEOffers(int count);
};
