#pragma once
// The hero's fall: the wreck, the sound, and after a pause either the revive board or the end of
// the stage. The pause runs on the stage controller, because the hero's own object is off by then
// and would stop it.
#include <string>

#include "battle/damage/IObjectInit.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class GamePlay_Controller;

class Hero_Destroyed : public engine::Behaviour, public IObjectInit {
public:
    struct Def {
        engine::TemplateRef destroyedSource{};
        std::string soundDie{};
        bool canReborn = true;
    };
    void Apply(const Def& def) {
        destroyedSource = def.destroyedSource;
        soundDie = def.soundDie;
        canReborn = def.canReborn;
    }

    // Seconds between the fall and the revive board.
    static constexpr float kTimeBeforeBoard = 4.0f;
    // Revivals a run allows.
    static constexpr int kMaxReborn = 3;

    engine::TemplateRef destroyedSource{};
    std::string soundDie;
    bool canReborn = true;
    engine::Ref<engine::GameObject> destroyedObj;

    void OnKnockedDown();
    void OnObjectInited() override;

private:
    void ShowWreck();
    static engine::Routine IEAfterFall(GamePlay_Controller* controller, bool canReborn);
};
