/*
 * Waits for the run clock to pass a set time, shows a warning, then sends one pooled enemy from
 * each child transform. SetTimeSpawn arms the spawner, clock changes trigger the check, and a
 * coroutine runs warning, pause and spawn in that order. Positions are taken relative to the main
 * camera, or to the origin when there is none.
 */
#include "battle/waves/EnemyDirectionSpawner.h"

#include "battle/camera/CameraManager.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/Enemy_Motor_Direction.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/waves/WarningManager.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/PositionChanger.h"
#include "core/pools/PoolingManager.h"
#include "engine/sequence/Waits.h"

void EnemyDirectionSpawner::SetTimeSpawn(float time) {
    timeSpawn = time;
    spawned = false;
}

void EnemyDirectionSpawner::Start() {
    if (engine::Camera* cam = CameraManager::GetCamera("main")) cameraView = &cam->transform();
    if (GamePlay_Data* run = GamePlay_Data::Instance.Get()) run->onTimeChanged.AddListener(*this, [this] { OnTimeChanged(); });
}

void EnemyDirectionSpawner::OnTimeChanged() {
    if (spawned || static_cast<float>(GamePlay_Data::TimeGame().TotalSeconds()) <= timeSpawn) return;
    // Set before the coroutine starts, so later clock changes during the warning cannot start a
    // second line.
    spawned = true;
    StartCoroutine(IEAction(this));
}

engine::Routine EnemyDirectionSpawner::IEAction(EnemyDirectionSpawner* self) {
    self->WarningOn();
    co_await engine::WaitForSeconds(kWarningTime);
    AudioManager::PlaySoundStatic("warning_direction_enemy");
    self->WarningOff();
    self->Spawn();
}

engine::Vector3 EnemyDirectionSpawner::CameraPosition() const {
    return cameraView ? cameraView->position() : engine::Vector3{};
}

void EnemyDirectionSpawner::WarningOn() {
    if (!WarningManager::Instance) return;
    const engine::Vector3 q = PositionChanger::Change(transform().position(), "main", "ui");
    // The warning uses this object's own up axis, while each enemy uses its child's, so the two
    // agree only when the children share the parent's rotation.
    warningObj = WarningManager::Instance->CallWaring(q + CameraPosition() - transform().up() * kDistance);
}

void EnemyDirectionSpawner::WarningOff() {
    if (warningObj) warningObj->SetActive(false);
}

void EnemyDirectionSpawner::Spawn() {
    const engine::Vector3 centre = CameraPosition();
    const engine::Vector3 origin = transform().position();
    for (engine::Transform* child : transform().children()) {
        const engine::Vector3 up = child->up();
        // The camera is read again here, so the line follows any movement during the warning. With
        // the camera at (10, 5), a child facing right and offset by (0, 2) starts at (-10, 7).
        engine::Vector3 at = centre - up * kDistance + (child->position() - origin);
        at.z = 0.0f;
        engine::GameObject* enemy = PoolingManager::GetObjectPooled(enemySource.Get(), at);
        if (!enemy) continue;
        if (auto* init = enemy->GetComponent<ObjectInit>()) init->InitObject();
        if (auto* motor = enemy->GetComponent<Enemy_Motor_Direction>()) motor->SetDirection({up.x, up.y, 0.0f});
    }
}
