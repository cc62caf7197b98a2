#pragma once
// A burst of icons that fly from where a reward was earned to its counter: released one a frame,
// each scattered a little, curving out and in on real time (a reward often lands on a paused
// board), then darting the last stretch. Each arrival calls the burst's end action.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Random.h"

namespace BE {

class BonusEffect : public engine::Behaviour {
public:
    struct Def {
        int countSeed = 10;
        float radius = 1.5f;
        engine::Vector2 size{0.8f, 1.2f};
        engine::Vector2 speedSeed{4.0f, 6.0f};
    };
    BonusEffect() = default;
    explicit BonusEffect(const Def& d) : countSeed(d.countSeed), radius(d.radius), size(d.size), speedSeed(d.speedSeed) {}

    int countSeed = 10;
    // World units from the start to the curve's bend.
    float radius = 1.5f;
    // Scale range and speed range (world units a second).
    engine::Vector2 size{0.8f, 1.2f};
    engine::Vector2 speedSeed{4.0f, 6.0f};
    // The seed's look: an inactive child with an image, copied for each seed in flight.
    engine::Ref<engine::GameObject> seedSource;

    // Keeps onEnd (replacing an earlier one) and releases the seeds.
    void Show(const engine::Vector3& start, const engine::Vector3& target, const std::string& icon,
              std::function<void()> onEnd);
    // Seeds still on their way.
    int flying() const { return flying_; }

private:
    engine::Routine IERelease(engine::Vector3 start, engine::Vector3 target, std::string icon);
    engine::Routine IESeed(engine::Ref<engine::GameObject> seed, engine::Vector3 start, engine::Vector3 target);
    engine::GameObject* TakeSeed();

    std::function<void()> onEnd_;
    std::vector<engine::Ref<engine::GameObject>> seeds_;
    int flying_ = 0;
    // Decoration: its draws must not move the gameplay random sequence.
    engine::NotCopied<engine::RandomStream> random_;
};

}  // namespace BE
