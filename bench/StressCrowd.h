#pragma once
// The stress crowd around the hero: enemies, hero projectiles and experience gems taken from
// their pools into a ring around the hero and topped up every frame as they die, land and get
// collected. Shared by the headless stress bench and the window one, so both carry one load.
#include <cmath>
#include <vector>

#include "battle/damage/ObjectInit.h"
#include "battle/projectiles/Bullet.h"
#include "core/pools/PoolingManager.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"

namespace stresscrowd {

struct Load {
    const char* name;
    engine::TemplateRef source;
    std::vector<engine::Ref<engine::GameObject>> live;
    int peakCopies = 0;
};

// The three loads, in the order they are topped up; the second one is fired.
inline std::vector<Load> Loads() {
    return {{"Enemy1", engine::Templates::Get("Enemy1"), {}, 0},
            {"Bullet", engine::Templates::Get("Bullet"), {}, 0},
            {"ItemDiamond1", engine::Templates::Get("ItemDiamond1"), {}, 0}};
}

// A point in the ring from 3 to 15 units around the hero, spread by a golden-angle walk so the
// run needs no random draws of its own.
inline engine::Vector3 Around(const engine::Vector3& hero, int i) {
    const float a = static_cast<float>(i) * 2.39996f;
    const float r = 3.0f + 12.0f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    return {hero.x + r * std::cos(a), hero.y + r * std::sin(a), 0.0f};
}

inline void TopUp(Load& load, const engine::Vector3& hero, int& counter, bool fire, int each) {
    std::erase_if(load.live, [](const engine::Ref<engine::GameObject>& o) { return !o || !o->activeInHierarchy(); });
    while (static_cast<int>(load.live.size()) < each) {
        const engine::Vector3 at = Around(hero, counter++);
        engine::GameObject* o = PoolingManager::GetObjectPooled(load.source, at);
        if (!o) return;
        if (auto* init = o->GetComponent<ObjectInit>()) init->InitObject();
        if (fire) {
            if (auto* bullet = o->GetComponent<Bullet>()) bullet->Fire(Around(hero, counter * 7));
        }
        load.live.emplace_back(*o);
    }
}

// Every load topped up to `each` around the hero's current place.
inline void TopUpAll(std::vector<Load>& loads, const engine::Vector3& hero, int& counter, int each) {
    for (std::size_t i = 0; i < loads.size(); ++i) TopUp(loads[i], hero, counter, i == 1, each);
}

}  // namespace stresscrowd
