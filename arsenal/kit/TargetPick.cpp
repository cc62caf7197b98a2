/*
 * Chooses targets from what a finder accepts, and measures what a camera sees. The two Keep
 * functions first ask the finder about the target already held and search again only when it is
 * gone or refused, writing the result, null included, back into the caller's reference. Distances
 * ignore z. The list functions reorder or shorten the caller's own vector in place.
 */
#include "arsenal/kit/TargetPick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/damage/Base_FindTarget.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/runtime/LentList.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {
float DistanceFrom(const engine::GameObject* o, const engine::Vector2& from) {
    const engine::Vector3 p = o->transform().position();
    return engine::Vector2::Distance(from, engine::Vector2(p.x, p.y));
}
}  // namespace

engine::GameObject* TargetPick::KeepOrRandom(engine::Ref<engine::GameObject>& target, Base_FindTarget& finder) {
    // The empty test comes first, so the finder is never asked about a missing target.
    if (!target || !finder.AcceptTarget(target.Get())) target = finder.FindTarget();
    return target.Get();
}

engine::GameObject* TargetPick::KeepOrNearest(engine::Ref<engine::GameObject>& target, Base_FindTarget& finder,
                                              const engine::Vector2& from) {
    if (!target || !finder.AcceptTarget(target.Get())) {
        static thread_local std::vector<engine::GameObject*> kept;
        engine::LentList found(kept);
        finder.CollectTargets(*found);
        target = Nearest(*found, from);
    }
    return target.Get();
}

engine::GameObject* TargetPick::Nearest(const std::vector<engine::GameObject*>& targets, const engine::Vector2& from) {
    engine::GameObject* nearest = nullptr;
    float best = 0.0f;
    for (engine::GameObject* t : targets) {
        const float d = DistanceFrom(t, from);
        // Strictly less, so the first listed of equally near targets wins; an empty list gives
        // null.
        if (!nearest || d < best) {
            nearest = t;
            best = d;
        }
    }
    return nearest;
}

void TargetPick::SortByDistance(std::vector<engine::GameObject*>& targets, const engine::Vector2& from) {
    // The order of a stable sort by distance, without its scratch buffer: each distance worked out
    // once, and ties kept in list order by the index. The keys' room is kept for the next call.
    struct Keyed {
        float distance;
        std::size_t index;
        engine::GameObject* target;
    };
    static thread_local std::vector<Keyed> keyed;
    keyed.clear();
    for (std::size_t i = 0; i < targets.size(); ++i) keyed.push_back({DistanceFrom(targets[i], from), i, targets[i]});
    // Distances 3, 1, 3 come out as indexes 1, 0, 2.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.distance < b.distance) return true;
        if (b.distance < a.distance) return false;
        return a.index < b.index;
    });
    // The keys hold their own copies of the pointers, so overwriting the list here loses none.
    for (std::size_t i = 0; i < keyed.size(); ++i) targets[i] = keyed[i].target;
}

// The first `kept` entries are the distinct ones so far, and each entry is looked up among them:
// A, B, A ends as A, B. `kept` never passes i, so no unread entry is overwritten.
void TargetPick::Unique(std::vector<engine::GameObject*>& targets) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (std::find(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(kept), targets[i]) ==
            targets.begin() + static_cast<std::ptrdiff_t>(kept)) {
            targets[kept++] = targets[i];
        }
    }
    targets.resize(kept);
}

ViewRect ViewRect::Of(const engine::Camera* camera) {
    ViewRect view;
    if (!camera) return view;
    const int w = camera->pixelWidth() > 0 ? camera->pixelWidth() : engine::Screen::width();
    const int h = camera->pixelHeight() > 0 ? camera->pixelHeight() : engine::Screen::height();
    // Leaving here keeps both halves at 0, which Inside takes as empty, and keeps h from being a
    // zero divisor below.
    if (w <= 0 || h <= 0) return view;
    const engine::Vector3 c = camera->transform().position();
    view.centre = {c.x, c.y};
    view.halfHeight = camera->orthographicSize();
    // The casts keep the aspect from being cut to a whole number: 1920 x 1080 with half height 5
    // gives about 8.89.
    view.halfWidth = view.halfHeight * static_cast<float>(w) / static_cast<float>(h);
    return view;
}

bool ViewRect::Inside(const engine::Vector3& point) const {
    return !Empty() && std::abs(point.x - centre.x) < halfWidth && std::abs(point.y - centre.y) < halfHeight;
}

engine::Vector3 TargetPick::HeroPosition(const engine::Transform& fallback) {
    if (const engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) return hero->transform().position();
    // Climbs to the topmost parent; a fallback without a parent gives its own position.
    const engine::Transform* root = &fallback;
    while (root->parent()) root = root->parent();
    return root->position();
}
