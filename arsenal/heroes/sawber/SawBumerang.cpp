/*
 * Leaves the flight to the mover and adds the spin and the contact hits. The thrower must set
 * layerTarget and damager on every throw, because a pooled saw still holds those of its last one.
 */
#include "arsenal/heroes/sawber/SawBumerang.h"

#include "arsenal/kit/ContactHit.h"
#include "battle/movement/PointerLerpMovement.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void SawBumerang::Awake() { movement = GetComponent<PointerLerpMovement>(); }

void SawBumerang::Fire(engine::Transform& hand, const engine::Vector3& point) {
    PointerLerpMovement* mover = movement.Get();
    if (!mover) {
        // A saw that cannot fly would stand where it was thrown for ever.
        engine::LogError("'{}' has no mover; the saw is put away", gameObject().name);
        gameObject().SetActive(false);
        return;
    }
    mover->SetDestination(hand, point, [this] { gameObject().SetActive(false); });
}

void SawBumerang::Update() {
    // Scaled by frame time: at 500 degrees a second, a 0.02 s frame turns the picture 10 degrees.
    if (engine::Transform* picture = root.Get()) picture->Rotate(0.0f, 0.0f, degreesPerSecond * engine::Time::deltaTime());
}

void SawBumerang::OnTriggerEnter2D(engine::Collider2D& other) {
    ContactHit::Strike(other, damager, {.layerTarget = layerTarget, .hitSource = hitSource});
}
