#pragma once
// The small parts of the play screen's HUD that the run state does not drive by itself: banners
// that go away on their own, the revivals left and the row of talents taken.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"

namespace engine {
class Text;
}
namespace engine::ui {
class Image;
}

namespace content::play {

// Switches its object off `time` seconds of game time after each showing: the boss warning, which
// the wave spawner waits on, and the glow of the experience bar.
class HudAutoHide : public engine::Behaviour {
public:
    struct Def {
        float time = 1.0f;
    };
    void Apply(const Def& def) { time = def.time; }

    float time = 1.0f;

    void OnEnable() override;

private:
    static engine::Routine IEHide(HudAutoHide* self);
};

// The revivals the player still has in this run. The run state keeps the count without a
// callback, so the label checks it each frame and writes only on a change.
class RebornCatcher : public engine::Behaviour {
public:
    struct Def {
        engine::Text* rebornText = nullptr;
    };
    void Apply(const Def& def) { rebornText = def.rebornText; }

    engine::Ref<engine::Text> rebornText;

    void Start() override;
    void Update() override;

private:
    void Show(int left);
    int shown_ = -1;
};

// One icon per talent the run holds, in the run's order, redrawn whenever a talent changes.
// The icons are made with the scene; talents past the last slot are left out of the row.
class TalentIconsCatcher : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Image>> slots;

    void Start() override;
    void Refresh();
};

}  // namespace content::play
