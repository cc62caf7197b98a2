#pragma once
// Parks vehicles near the hero during a stage: the first one at once, then one every 18 s at the
// free parking point nearest the hero. The points are the spawner's children; a point once used
// stays used, and the allowance of 30 holds, until the next Init (a change of hero).
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class VehicleSpawner : public engine::Behaviour {
public:
    static inline engine::Ref<VehicleSpawner> Instance;

    static constexpr int kMax = 30;
    static constexpr float kEvery = 18.0f;

    std::vector<engine::TemplateRef> vehiclesSource;
    std::vector<engine::Ref<engine::Transform>> childs;
    std::vector<engine::Ref<engine::GameObject>> vehicles;
    int max = kMax;

    void Init();
    void AddVehicle(engine::GameObject& vehicle);
    void RemoveVehicle(engine::GameObject& vehicle);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One vehicle at the free point nearest the hero, when a point is free.
    void Park();
    static engine::Routine IESpawn(VehicleSpawner* self);
};
