/*
 * Applies freezes and burns as timed routines on top of the enemy's health, look, body and
 * animation. Each freeze raises a count and starts a routine that lowers it, and Normal restores
 * the enemy at zero. Burns share one limit and one tick counter and write health directly through
 * Base_Data, so no damage packet is involved. Switching off clears both counts.
 */
#include "battle/enemy/Enemy_Affect.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"

namespace {
const engine::Color kBlackNormal(0.0f, 0.0f, 0.0f, 1.0f);
const engine::Color kColorNormal(1.0f, 1.0f, 1.0f, 1.0f);
}  // namespace

void Enemy_Affect::Awake() {
    data = gameObject().GetComponent<Base_Data>();
    if (!rig) rig = gameObject().GetComponentInChildren<engine::Rigidbody2D>();
    if (!render) render = gameObject().GetComponentInChildren<engine::Renderer>();
    if (!skeleton) skeleton = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
}

void Enemy_Affect::SetLook(const engine::Color& black, const engine::Color& color) {
    if (!render) return;
    engine::MaterialPropertyBlock block;
    // The current block is read first so that writing it back keeps the properties not set here.
    render->GetPropertyBlock(block);
    block.SetColor("_Black", black);
    block.SetColor("_Color", color);
    render->SetPropertyBlock(block);
}

void Enemy_Affect::Normal() {
    SetLook(kBlackNormal, kColorNormal);
    if (rig) rig->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (skeleton) skeleton->state().timeScale = 1.0f;
}

void Enemy_Affect::Freeze(float time) {
    // Refused for a dead, immune or inactive enemy before anything is counted, so every counted
    // freeze also gets its routine.
    if (!data || !data->isLife() || !canFreeze || !gameObject().activeInHierarchy()) return;
    ++countFreeze;
    SetLook(engine::Color(0.0f, 256.0f / 255.0f, 1.0f, 1.0f), engine::Color(0.0f, 200.0f / 255.0f, 1.0f, 1.0f));
    if (rig) rig->SetBodyType(engine::RigidbodyType2D::Kinematic);
    if (skeleton) skeleton->state().timeScale = 0.0f;
    // Started by name so that Clean can stop the pending thaws without touching a burn.
    StartCoroutine("endFreeze", IEEndFreeze(this, time));
}

engine::Routine Enemy_Affect::IEEndFreeze(Enemy_Affect* self, float time) {
    co_await engine::WaitForSeconds(time);
    self->EndFreeze();
}

void Enemy_Affect::EndFreeze() {
    // A 2 s freeze followed one second later by a 3 s one counts 2, drops to 1 at second 2 and
    // thaws at second 4.
    countFreeze = countFreeze > 0 ? countFreeze - 1 : 0;
    if (countFreeze == 0) Normal();
}

void Enemy_Affect::Clean() {
    if (!IsFreeze()) return;
    // Pending thaws must go before the count is cleared, or an old one could end a later freeze
    // early.
    StopCoroutine("endFreeze");
    countFreeze = 0;
    Normal();
}

void Enemy_Affect::Burn(float time) {
    // The latest time becomes the limit for burns already running too, as they all read this
    // field.
    timeLimit = time;
    if (!data || !data->isLife() || !canBurn || !gameObject().activeInHierarchy()) return;
    // Burns that overlap share one tick count, so stacking them lengthens the burn rather than
    // doubling it; once every burn is out, the next one counts from 0 again.
    if (*burning_ == 0) timeBurn = 0;
    ++*burning_;
    StartCoroutine("burn", IEBurn(this));
}

void Enemy_Affect::OnObjectInited() {
    timeBurn = 0;
    *burning_ = 0;
}

void Enemy_Affect::OnDisable() {
    Clean();
    *burning_ = 0;
}

engine::Routine Enemy_Affect::IEBurn(Enemy_Affect* self) {
    while (self->timeLimit >= static_cast<float>(self->timeBurn)) {
        ++self->timeBurn;
        const int ticks = self->timeBurn;
        // Each tick works on what is left: 100 becomes 90, then 81.
        if (self->data) self->data->SetHpCurrent(self->data->hp - self->data->hp * 0.1f);
        self->SetLook(engine::Color(250.0f / 255.0f, 0.0f, 0.0f, 1.0f), engine::Color(250.0f / 255.0f, 0.0f, 0.0f, 1.0f));
        if (self->timeLimit <= static_cast<float>(ticks)) self->SetLook(kBlackNormal, kColorNormal);
        co_await engine::WaitForSeconds(1.0f);
    }
    // OnObjectInited may zero the count while this routine waits; the test keeps it from going
    // negative.
    if (*self->burning_ > 0) --*self->burning_;
}
