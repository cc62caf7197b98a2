#pragma once
// Sends a line of enemies straight across the screen once the run clock passes its time, after a
// warning at the screen's edge they come from. Its children are the spawn points: each child's up
// axis is the way its enemy runs.
#include "core/tables/NamedTemplate.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"

class EnemyDirectionSpawner : public engine::Behaviour {
public:
    struct Def {
        NamedTemplate enemySource;
    };
    void Apply(const Def& def) { enemySource = def.enemySource; }

    // How far behind the screen's centre the line starts.
    static constexpr float kDistance = 20.0f;
    // The warning stands this long before the line comes.
    static constexpr float kWarningTime = 3.0f;

    NamedTemplate enemySource;
    // The "main" camera's transform, found at start.
    engine::Ref<engine::Transform> cameraView;
    engine::Ref<engine::GameObject> warningObj;
    // Seconds of run clock.
    float timeSpawn = 0.0f;
    // A spawner placed without a time never fires.
    bool spawned = true;

    void SetTimeSpawn(float time);

    void Start() override;

private:
    void OnTimeChanged();
    void WarningOn();
    void WarningOff();
    void Spawn();
    engine::Vector3 CameraPosition() const;
    static engine::Routine IEAction(EnemyDirectionSpawner* self);
};
