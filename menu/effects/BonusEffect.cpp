#include "menu/effects/BonusEffect.h"

#include <cmath>

#include "core/helpers/Bezier.h"
#include "engine/assets/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace BE {

namespace {
constexpr float kCurveStep = 0.05f;
constexpr float kDartFactor = 5.0f;
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void BonusEffect::Show(const engine::Vector3& start, const engine::Vector3& target, const std::string& icon,
                       std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    StartCoroutine(IERelease(start, target, icon));
}

engine::GameObject* BonusEffect::TakeSeed() {
    for (const auto& ref : seeds_) {
        if (engine::GameObject* seed = ref.Get(); seed && !seed->activeSelf()) return seed;
    }
    engine::GameObject* source = seedSource.Get();
    if (!source) return nullptr;
    engine::GameObject& made = engine::Instantiate(*source, &transform());
    seeds_.emplace_back(made);
    return &made;
}

engine::Routine BonusEffect::IERelease(engine::Vector3 start, engine::Vector3 target, std::string icon) {
    for (int i = 0; i < countSeed; ++i) {
        if (engine::GameObject* seed = TakeSeed()) {
            if (auto* image = seed->GetComponent<engine::ui::Image>()) image->SetSprite(icon);
            const engine::Vector3 from = start + engine::Vector3(random_->Range(-0.5f, 0.5f), random_->Range(-0.5f, 0.5f), 0);
            const float scale = random_->Range(size.x, size.y);
            seed->transform().SetLocalScale({scale, scale, scale});
            seed->transform().SetPosition(from);
            seed->SetActive(true);
            ++flying_;
            StartCoroutine(IESeed(engine::Ref<engine::GameObject>(seed), from, target));
        }
        co_await engine::NextFrame();
    }
}

engine::Routine BonusEffect::IESeed(engine::Ref<engine::GameObject> seed, engine::Vector3 start, engine::Vector3 target) {
    const float angle = random_->Range(0.0f, kTwoPi);
    const engine::Vector3 bend = start + engine::Vector3(std::cos(angle), std::sin(angle), 0) * radius;
    const float speed = random_->Range(speedSeed.x, speedSeed.y);
    const std::vector<engine::Vector3> path = Bezier::GetBezier({start, bend, target}, kCurveStep);
    for (const engine::Vector3& point : path) {
        while (seed && engine::Vector3::Distance(seed->transform().position(), point) > 1e-4f) {
            engine::Transform& t = seed->transform();
            t.SetPosition(engine::Vector3::MoveTowards(t.position(), point, speed * engine::Time::unscaledDeltaTime()));
            co_await engine::NextFrame();
        }
    }
    while (seed && engine::Vector3::Distance(seed->transform().position(), target) > 1e-4f) {
        engine::Transform& t = seed->transform();
        t.SetPosition(
            engine::Vector3::MoveTowards(t.position(), target, kDartFactor * speed * engine::Time::unscaledDeltaTime()));
        co_await engine::NextFrame();
    }
    --flying_;
    if (onEnd_) onEnd_();
    if (engine::GameObject* done = seed.Get()) done->SetActive(false);
}

}  // namespace BE
