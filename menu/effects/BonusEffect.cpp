/*
 * Launches a burst of icons over several frames and keeps them in a pool. Show stores the callback
 * and starts IELaunch, which takes a free icon each frame, places it and hands it to its
 * EffectMove. That component switches the icon off on arrival, and TakeSeed reads the inactive
 * state as free, so no other step is needed to return an icon to the pool.
 */
#include "menu/effects/BonusEffect.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "menu/effects/EffectMove.h"

namespace BE {

namespace {
// The content's "UI" layer; the interface camera draws it.
constexpr int kUiLayer = 1;
constexpr int kSeedOrder = 6;

void SetIcon(engine::GameObject& seed, const std::string& icon) {
    if (auto* sprite = seed.GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(icon);
    if (auto* image = seed.GetComponent<engine::ui::Image>()) image->SetSprite(icon);
}
}  // namespace

void BonusEffect::Show(const engine::Transform& start, const engine::Transform& target, const std::string& icon,
                       std::function<void()> callback) {
    onEnd = std::move(callback);
    StartCoroutine(IELaunch(engine::Ref<engine::Transform>(const_cast<engine::Transform&>(start)),
                            engine::Ref<engine::Transform>(const_cast<engine::Transform&>(target)), icon));
}

int BonusEffect::flying() const {
    int count = 0;
    for (const auto& ref : *listSeed_) {
        if (const engine::GameObject* seed = ref.Get(); seed && seed->activeSelf()) ++count;
    }
    return count;
}

engine::GameObject& BonusEffect::TakeSeed() {
    for (const auto& ref : *listSeed_) {
        if (engine::GameObject* seed = ref.Get(); seed && !seed->activeInHierarchy()) return *seed;
    }
    // With no free icon the pool grows by one. Nothing is taken out of the list again, so later
    // bursts reuse what the largest one needed.
    engine::GameObject* made = nullptr;
    if (engine::GameObject* source = seedSource.Get()) {
        made = &engine::Instantiate(*source, &transform());
        made->name = "Seed";
    } else {
        made = &engine::GameObject::Create("Seed", {.parent = &transform(), .layer = kUiLayer, .active = false});
        made->AddComponent<engine::SpriteRenderer>({.sortingOrder = kSeedOrder});
    }
    // A copied template may already carry an EffectMove. IELaunch uses the component without a
    // null test, so each icon must leave here with one.
    if (!made->GetComponent<EffectMove>()) made->AddComponent<EffectMove>();
    listSeed_->emplace_back(*made);
    return *made;
}

engine::Routine BonusEffect::IELaunch(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> target,
                                      std::string icon) {
    for (int count = 0; count < countSeed; ++count) {
        // Either end gone with its board: the rest of the burst has nowhere to go.
        if (!start || !target) co_return;
        const engine::Vector3 p = start->position();
        const float dx = random_->Range(-0.5f, 0.5f);
        const float dy = random_->Range(-0.5f, 0.5f);
        engine::GameObject& seed = TakeSeed();
        auto* move = seed.GetComponent<EffectMove>();
        move->onEnd = onEnd;
        // Activating the icon marks it as taken before TakeSeed looks for the next one.
        seed.SetActive(true);
        SetIcon(seed, icon);
        seed.transform().SetPosition({p.x + dx, p.y + dy, p.z});
        const float scale = random_->Range(size.value1, size.value2);
        seed.transform().SetLocalScale({scale, scale, scale});
        const float angle = static_cast<float>(random_->Range(0, 360)) * std::numbers::pi_v<float> / 180.0f;
        // The turning point lies on a circle around the scattered start: with radius 1, an angle
        // of 90 degrees and offsets 0.2 and -0.3 it is p.x + 0.2, p.y + 0.7.
        const engine::Vector3 turn{p.x + dx + radius * std::cos(angle), p.y + dy + radius * std::sin(angle), p.z};
        move->Move(turn, *target, random_->Range(speedSeed.value1, speedSeed.value2));
        co_await engine::NextFrame();
    }
}

}  // namespace BE
