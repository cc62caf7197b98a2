/*
 * Widens an orthographic camera as the first wave goes by. Awake records the starting size and the
 * limit, Start switches the component off on earlier stages, and LateUpdate steps toward
 * TargetSize, which depends only on the run's clock.
 */
#include "battle/camera/CameraZoom.h"

#include "battle/run/GamePlay_Data.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/state/GameSetup.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void CameraZoom::Awake() {
    if (!cameraView) cameraView = gameObject().GetComponentInChildren<engine::Camera>();
    if (!cameraView) {
        engine::LogError("CameraZoom '{}' has no camera to zoom", gameObject().name);
        return;
    }
    sizeRoot = cameraView->orthographicSize();
    sizeMax = sizeRoot * 1.2f;
}

void CameraZoom::Start() {
    if (GameSetup::stageSelected < kFirstStage || !cameraView) SetEnabled(false);
}

float CameraZoom::TargetSize() const {
    const float waveDuration = GamePlay_SpawnEnemies::Instance ? GamePlay_SpawnEnemies::Instance->waveDuration : 0.0f;
    // Without a wave length the first wave has no end to widen toward.
    if (waveDuration <= 0.0f) return sizeRoot;
    const float seconds = static_cast<float>(GamePlay_Data::TimeGame().TotalSeconds());
    // With a root of 5 the limit is 6; 30 seconds into a wave of 60 the target is 5.5. Clamp01
    // holds it at the limit once the wave's length has passed.
    return sizeRoot + engine::Mathf::Clamp01(seconds / waveDuration) * (sizeMax - sizeRoot);
}

void CameraZoom::LateUpdate() {
    if (!cameraView) return;
    // Moves at most one unit a second, so a jump in the target does not jolt the view.
    cameraView->SetOrthographicSize(
        engine::Mathf::MoveTowards(cameraView->orthographicSize(), TargetSize(), engine::Time::deltaTime()));
}
