/*
 * Action only plays an animation and starts the rest; the throwing and recalling wait for the
 * "attack" and "return" events that Awake subscribes to. Throw adds each fired piece to debrises,
 * and Return later walks that same list, so the list is what links one use of the move to the
 * next.
 */
#include "opponents/bosses/actions/Boss_Action12.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/sequence/Waits.h"

void Boss_Action12::Awake() {
    if (!eventCatcher) eventCatcher = gameObject().GetComponentInChildren<AnimatorEventCatcher>(true);
    if (AnimatorEventCatcher* catcher = eventCatcher.Get()) {
        catcher->Event.AddListener(*this, [this](std::string_view name) { OnEvent(name); });
    }
}

float Boss_Action12::Action() {
    StartCoroutine("action", IEAction());
    // Shorter than the rest: CanAction keeps refusing until IEAction clears action after kRest
    // seconds.
    return 5.0f;
}

engine::Routine Boss_Action12::IEAction() {
    if (anim) anim->Play(attacking ? "attack2" : "attack", 0, 0.0f);
    attacking = !attacking;
    action = true;
    co_await engine::WaitForSeconds(kRest);
    action = false;
}

void Boss_Action12::OnEvent(std::string_view name) {
    if (name == "attack") {
        Throw();
    } else if (name == "return") {
        Return();
    }
}

void Boss_Action12::Throw() {
    const engine::Vector3 boss = transform().position();
    const engine::Vector2 from(boss.x, boss.y);
    for (const engine::Ref<engine::Transform>& point : posThrows) {
        if (!point) continue;
        const engine::Vector3 up = point->up();
        // The ray starts at the boss and takes only its direction from the throwing point, though
        // the piece itself appears at the point. No wall within kReach means no piece from this
        // point.
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, {up.x, up.y}, kReach, layerWall);
        if (!hit) continue;
        engine::GameObject* piece = PoolingManager::GetObjectPooled(debrisSource, point->position());
        DebrisBoss12* debris = piece ? piece->GetComponent<DebrisBoss12>() : nullptr;
        if (!debris) continue;
        piece->transform().SetRotation(point->rotation());
        debris->damager = Damager{.damage = damageFire, .taker = this};
        debris->layerTarget = layerTarget;
        const engine::Vector2 d = hit.point - from;
        // A wall 6 units away puts the landing spot 5 units out; a wall within 1 unit puts it at
        // the boss itself.
        const engine::Vector2 land = d.magnitude() <= 1.0f ? from : hit.point - d.normalized();
        debris->Fire({land.x, land.y, boss.z});
        debris->master = &gameObject();
        debrises.emplace_back(debris);
    }
}

void Boss_Action12::Return() {
    StopCoroutine("return");
    StartCoroutine("return", IEReturn());
}

engine::Routine Boss_Action12::IEReturn() {
    // Walks a copy because the routine sleeps between pieces, and OnObjectDestroyed may empty
    // debrises during a sleep, which would break a loop over the member.
    const std::vector<engine::Ref<DebrisBoss12>> pieces = debrises;
    for (const engine::Ref<DebrisBoss12>& piece : pieces) {
        // A piece that has gone since the throw is skipped, but its pause of kRecallApart is still
        // spent.
        if (DebrisBoss12* debris = piece.Get()) debris->Return();
        co_await engine::WaitForSeconds(kRecallApart);
    }
    debrises.clear();
}

void Boss_Action12::OnObjectDestroyed() {
    for (const engine::Ref<DebrisBoss12>& piece : debrises) {
        if (DebrisBoss12* debris = piece.Get()) debris->gameObject().SetActive(false);
    }
    debrises.clear();
    action = false;
}
