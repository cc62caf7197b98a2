/*
 * Strikes the hero's half of the arena in two stages tied together by the stored segments. Action
 * works out the lines, keeps them in points and shows a warning on each; the animator's "attack"
 * event later reads the same points to put the lightning where the warnings stood, wherever the
 * hero has gone since. A named coroutine then takes the lightning away, and the boss's destruction
 * clears both lists.
 */
#include "opponents/bosses/actions/Boss_Lightning.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/projectiles/Laser.h"
#include "battle/waves/BossBarrier.h"
#include "core/pools/PoolingManager.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"
#include "opponents/bosses/projectiles/PointerConnect.h"

// The lines step from the centre to the edge on the hero's side. With the centre at x 0, a width
// of 10 and the hero at x 3, the vertical ones stand at x 1, 2, 3, 4 and 5: none on the centre
// line, the last on the edge.
std::vector<Boss_Lightning::Segment> Boss_Lightning::Layout(const engine::Vector4& barrier, const engine::Vector3& hero, bool vertical) {
    const float bx = barrier.x, by = barrier.y, hx = barrier.z / 2.0f, hy = barrier.w / 2.0f;
    std::vector<Segment> lines;
    for (int i = 1; i <= kLines; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(kLines);
        if (vertical) {
            const float x = hero.x > bx ? bx + hx * f : bx - hx * f;
            lines.push_back({{x, by + hy}, {x, by - hy}});
        } else {
            const float y = hero.y > by ? by + hy * f : by - hy * f;
            lines.push_back({{bx - hx, y}, {bx + hx, y}});
        }
    }
    return lines;
}

void Boss_Lightning::Awake() {
    if (!eventCatcher) eventCatcher = gameObject().GetComponentInChildren<AnimatorEventCatcher>(true);
    if (AnimatorEventCatcher* catcher = eventCatcher.Get()) {
        catcher->Event.AddListener(*this, [this](std::string_view name) { OnEvent(name); });
    }
}

float Boss_Lightning::Action() {
    const BossBarrier* barrier = BossBarrier::Instance.Get();
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // Without a barrier the lines fill a 10 by 10 square centred on the boss.
    const engine::Vector4 rect = barrier ? barrier->data() : engine::Vector4(transform().position().x, transform().position().y, 10.0f, 10.0f);
    const bool vertical = engine::Random::Range(0, 2) == 1;
    points = Layout(rect, hero ? hero->transform().position() : transform().position(), vertical);
    // The list only: a warning still showing from an earlier use goes when its lines come.
    hintObjs.clear();
    for (const Segment& s : points) {
        engine::GameObject* hint = PoolingManager::GetObjectPooled(hintSource);
        // A missing warning costs only itself: its segment stays in points, so the lightning still
        // tries that place.
        if (!hint) continue;
        if (auto* connect = hint->GetComponent<PointerConnect>()) connect->Setup(s.first, s.second);
        hintObjs.emplace_back(hint);
    }
    if (anim) anim->Play("attack", 0, 0.0f);
    return 5.0f;
}

void Boss_Lightning::OnEvent(std::string_view name) {
    if (name != "attack") return;
    SwitchOff(hintObjs);
    // Lines last 10 s while Action returns 5, so an earlier strike may still be standing here.
    SwitchOff(lightningObjs);
    for (const Segment& s : points) {
        engine::GameObject* line = PoolingManager::GetObjectPooled(lightningSource);
        if (!line) continue;
        if (auto* connect = line->GetComponent<PointerConnect>()) connect->Setup(s.first, s.second);
        if (auto* laser = line->GetComponentInChildren<Laser>(true)) laser->damager = Damager{.damage = damage, .taker = this};
        lightningObjs.emplace_back(line);
    }
    // The earlier timer must go first, since it would switch off the new list. With strikes 6 s
    // apart, it would end the second set after 4 s.
    StopCoroutine("lines");
    StartCoroutine("lines", IELines());
}

engine::Routine Boss_Lightning::IELines() {
    co_await engine::WaitForSeconds(kLife);
    SwitchOff(lightningObjs);
}

// Emptying the list matters as much as switching off: the objects are pooled, and a kept reference
// could later switch off one that is in use elsewhere.
void Boss_Lightning::SwitchOff(std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const engine::Ref<engine::GameObject>& o : objects) {
        if (engine::GameObject* obj = o.Get()) obj->SetActive(false);
    }
    objects.clear();
}

void Boss_Lightning::OnObjectDestroyed() {
    SwitchOff(hintObjs);
    SwitchOff(lightningObjs);
}
