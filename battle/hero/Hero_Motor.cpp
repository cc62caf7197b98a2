/*
 * Each frame Update picks a direction, toward the world origin during the walk-in or from the
 * joystick otherwise, and hands it to MoveDirection. That steps the hero along the tank's up axis,
 * holds it inside the map's box and then turns the tank part of the way toward the direction.
 * Start has to run before the first Update, because it stores the base speed that Update puts back
 * whenever no slow is running.
 */
#include "battle/hero/Hero_Motor.h"

#include <algorithm>
#include <cmath>

#include "battle/hero/Hero_Data.h"
#include "battle/movement/Joystick.h"
#include "battle/waves/Map.h"
#include "core/audio/AudioManager.h"
#include "core/device/PhaseInput.h"
#include "core/helpers/Quaternion2D.h"
#include "core/state/GameDatas.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/time/Random.h"

namespace {
constexpr float kStillSqr = 1e-10f;
// Far enough from the centre to keep walking in.
constexpr float kCentreReach = 0.5f;
// Chance in per cent that a touch makes the hero speak.
constexpr int kVoiceChance = 40;
}  // namespace

void Hero_Motor::Apply(const Def& def) {
    speed = def.speed;
    speedMultiply = def.speedMultiply;
    speedRotate = def.speedRotate;
    extents = def.extents;
    tankObj = def.tankObj;
    bodyHero = def.bodyHero;
    directionObj = def.directionObj;
}

float Hero_Motor::Speed() const {
    // With speed 5, multiplier 1 and 20 per cent from equipment this gives 5 * 1.2 = 6 units a
    // second.
    return speedMultiply * speed * (1.0f + EquipmentValues::current.percentageMovement / 100.0f);
}

engine::Vector2 Hero_Motor::direction() const {
    return Joystick::Instance ? Joystick::Instance->direction() : engine::Vector2{};
}

engine::Transform& Hero_Motor::Tank() { return tankObj ? tankObj->transform() : transform(); }

engine::Vector2 Hero_Motor::activateDirection() const {
    const engine::Vector3 up = tankObj ? tankObj->transform().up() : transform().up();
    return {up.x, up.y};
}

engine::Quaternion Hero_Motor::currentRotation() const {
    return tankObj ? tankObj->transform().rotation() : transform().rotation();
}

bool Hero_Motor::isMoving() const { return directionCurrent.sqrMagnitude() >= kStillSqr; }

void Hero_Motor::Slow(float time, float speedNew) {
    timeSlow = time;
    speed = speedNew;
}

void Hero_Motor::Start() {
    if (Map::Instance) bounds = Map::Instance->bounds();
    speedBase_ = speed;
    if (const auto* data = GetComponent<Hero_Data>(); data && data->database) voices = data->database->voices;
}

void Hero_Motor::Update() {
    if (moveToCenter) {
        const engine::Vector3 p = transform().position();
        const engine::Vector2 toCentre{-p.x, -p.y};
        if (toCentre.magnitude() > kCentreReach) {
            MoveDirection(toCentre.normalized());
        } else {
            moveToCenter = false;
        }
        // Also false in the frame of arrival; the joystick takes over from the next Update.
        isControler = false;
    } else {
        PlayVoiceOnTouch();
        MoveDirection(direction());
        isControler = true;
    }
    // The timer keeps falling below zero between slows, so speed is set back to speedBase_ in
    // every such frame; a lasting change written to speed alone would be lost.
    timeSlow -= engine::Time::deltaTime();
    if (timeSlow <= 0.0f) speed = speedBase_;
}

void Hero_Motor::PlayVoiceOnTouch() {
    bool began = false;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) began = true;
    }
    if (!began || PhaseInput::IsPointerOverInterface()) return;
    if (engine::Random::Range(0, 100) >= kVoiceChance || !GameDatas::IsVoice() || voices.empty()) return;
    const std::string& voice = voices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(voices.size())))];
    if (!voice.empty()) AudioManager::PlaySoundStatic(voice);
}

void Hero_Motor::MoveDirection(engine::Vector2 d) {
    directionCurrent = d;
    // Without input the position and heading stay as they are, but directionCurrent is already
    // stored, so isMoving turns false.
    if (d.sqrMagnitude() < kStillSqr) return;
    if (bodyHero) bodyHero->transform().SetLocalRotation(engine::Quaternion::Euler(0, d.x >= 0.0f ? 180.0f : 0.0f, 0));

    engine::Transform& tank = Tank();
    const engine::Vector3 up = tank.up();
    // The step follows the heading from before this frame's turn, and its length does not depend
    // on how far the stick is pushed.
    engine::Vector3 next = transform().position() + engine::Vector3(up.x, up.y, 0.0f) * (Speed() * engine::Time::deltaTime());
    if (bounds) {
        const engine::Vector3 lo = bounds->center - bounds->extents;
        const engine::Vector3 hi = bounds->center + bounds->extents;
        // min and max keep the limits in order when the map is narrower than the hero, since
        // std::clamp needs low <= high: with lo.x 0, hi.x 1 and extents.x 1 the two sums are 1 and
        // 0.
        next.x = std::clamp(next.x, std::min(lo.x + extents.x, hi.x - extents.x), std::max(lo.x + extents.x, hi.x - extents.x));
        next.y = std::clamp(next.y, std::min(lo.y + extents.y, hi.y - extents.y), std::max(lo.y + extents.y, hi.y - extents.y));
    }
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->MovePosition({next.x, next.y});
    } else {
        transform().SetPosition(next);
    }

    const float heading = engine::Vector2::SignedAngle(engine::Vector2{0.0f, 1.0f}, d);
    // At speedRotate 10 and a frame of 0.02 s the blend is 0.2, a fifth of the remaining turn; the
    // cap at 1 stops a long frame from turning past the target.
    const float blend = std::clamp(speedRotate * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Quaternion turned = engine::Quaternion::Lerp(tank.localRotation(), Quaternion2D::AboutZ(heading), blend);
    tank.SetLocalRotation(turned);
    if (directionObj) directionObj->transform().SetLocalRotation(turned);
}
