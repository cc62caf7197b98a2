/*
 * Awake collects the segments, detaches them and records their depths. OnObjectInited gathers the
 * chain at the head and restores the count, RemoveKnot sheds from the end of the list, and
 * OnObjectDestroyed hides every segment. knotCount ties these together: indices below it are
 * attached, the rest are shed.
 */
#include "opponents/enemies/Enemy_Knots.h"

#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void Enemy_Knots::Awake() {
    head = gameObject().GetComponentInChildren<Knot_Head>(true);
    std::vector<Knot_Body*> found = gameObject().GetComponentsInChildren<Knot_Body>(true);
    knots.clear();
    depths_->clear();
    for (Knot_Body* body : found) {
        knots.emplace_back(body);
        // Detached segments no longer follow the enemy's active state, so set-up and destruction
        // must switch each one on or off themselves.
        body->transform().SetParent(nullptr, true);
        depths_->push_back(body->transform().position().z);
    }
}

float Enemy_Knots::DepthOf(int i) const {
    const float base = static_cast<std::size_t>(i) < depths_->size() ? (*depths_)[static_cast<std::size_t>(i)] : 0.0f;
    // With a recorded depth of 0, segments 0, 1 and 2 stand at 1.00, 1.01 and 1.02.
    return base + 1.0f + 0.01f * static_cast<float>(i);
}

void Enemy_Knots::OnObjectInited() {
    Knot_Head* h = head.Get();
    // A trail left from an earlier life would stretch the chain back to where that life ended.
    if (h) h->ResetTrail(h->transform().position());
    for (std::size_t i = 0; i < knots.size(); ++i) {
        Knot_Body* body = knots[i].Get();
        if (!body) continue;
        body->gameObject().SetActive(true);
        engine::Vector3 p = h ? h->transform().position() : transform().position();
        p.z = DepthOf(static_cast<int>(i));
        body->transform().SetPosition(p);
        body->SetTarget(h, static_cast<int>(i) + 1);
    }
    knotCount = static_cast<int>(knots.size());
}

void Enemy_Knots::RemoveKnot() {
    if (knotCount <= 0) return;
    --knotCount;
    // The lowered count is the index of the last attached segment: with 4 left it becomes 3 and
    // knots[3] goes.
    if (Knot_Body* body = knots[static_cast<std::size_t>(knotCount)].Get()) body->gameObject().SetActive(false);
    const engine::Vector3 at = transform().position();
    PoolingManager::GetObjectPooled(explosiveSource, at);
    AudioManager::PlaySoundStatic("miniboss7_chet");
    for (int i = 0; i < kDiamonds; ++i) {
        const float u = engine::Random::Range(-1.0f, 1.0f);
        const float w = engine::Random::Range(-1.0f, 1.0f);
        PoolingManager::GetObjectPooled(diamondSource, at + engine::Vector3(u, w, 0.0f));
    }
}

void Enemy_Knots::OnObjectDestroyed() {
    for (const engine::Ref<Knot_Body>& knot : knots) {
        if (Knot_Body* body = knot.Get()) body->gameObject().SetActive(false);
    }
}
