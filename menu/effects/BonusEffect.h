#pragma once
// A burst of reward icons flying from where a reward was earned to its counter: one icon a frame,
// each from a point scattered around the start, curving out through a point `radius` away and
// homing in on the counter (BE::EffectMove). Icons are made once and reused; each arrival runs
// the callback of the latest Show.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Random.h"

namespace engine {
class Transform;
}

namespace BE {

class BonusEffect : public engine::Behaviour {
public:
    // Bounds of a random draw.
    struct DualValue {
        float value1 = 1.0f;
        float value2 = 1.0f;
    };
    struct Def {
        int countSeed = 50;
        float radius = 1.0f;
        DualValue size{0.8f, 1.2f};
        DualValue speedSeed{1.5f, 2.5f};
    };
    BonusEffect() = default;
    explicit BonusEffect(const Def& d) : radius(d.radius), countSeed(d.countSeed), speedSeed(d.speedSeed), size(d.size) {}

    // World units from an icon's start to its turning point.
    float radius = 1.0f;
    int countSeed = 50;
    // Curve parameter per real second, drawn per icon; the last stretch goes five times as fast
    // in world units.
    DualValue speedSeed{1.5f, 2.5f};
    DualValue size{0.8f, 1.2f};
    // The callback of the latest Show; every launch still running hands it to its next icon.
    std::function<void()> onEnd;
    // Optional look of an icon (an inactive object copied for each new icon); without one an
    // icon is a sprite drawn above the menu's boards.
    engine::Ref<engine::GameObject> seedSource;

    void Show(const engine::Transform& start, const engine::Transform& target, const std::string& icon,
              std::function<void()> callback);

    // Icons made so far, free or flying.
    const std::vector<engine::Ref<engine::GameObject>>& listSeed() const { return *listSeed_; }
    // Icons still on their way.
    int flying() const;

private:
    engine::Routine IELaunch(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> target, std::string icon);
    engine::GameObject& TakeSeed();

    engine::NotCopied<std::vector<engine::Ref<engine::GameObject>>> listSeed_;
    // Decoration: its draws must not move the gameplay random sequence.
    engine::NotCopied<engine::RandomStream> random_;
};

}  // namespace BE
