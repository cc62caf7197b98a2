#pragma once
// The charge-up that hitches a parked vehicle to the hero's train: the hero's train head stands
// in the vehicle's ring for `timeLoad` seconds (2 on the first stage of normal play, 4 elsewhere)
// and the vehicle becomes the train's last car, its weapon starting. Stepping out loses the
// progress, and so does the charging hero leaving play (it falls inside the ring: no exit comes).
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Knot_Head;

namespace engine::ui {
class Image;
}

class Vehicle_Charge : public engine::Behaviour {
public:
    struct Def {
        bool initAwake = false;
        engine::GameObject* loadObj = nullptr;
        engine::ui::Image* loader = nullptr;
        engine::GameObject* trainObj = nullptr;
        engine::GameObject* highlightObj = nullptr;
        engine::GameObject* helpObj = nullptr;
    };
    void Apply(const Def& def);

    static constexpr float kFirstStageTime = 2.0f;
    static constexpr float kTime = 4.0f;

    bool initAwake = false;
    bool used = false;
    engine::Ref<Knot_Head> hero;
    float t = 0.0f;
    float timeLoad = kTime;
    engine::Ref<engine::GameObject> loadObj;
    engine::Ref<engine::ui::Image> loader;
    engine::Ref<engine::GameObject> trainObj;
    engine::Ref<engine::GameObject> highlightObj;
    engine::Ref<engine::GameObject> helpObj;

    void Init();
    bool Used() const { return used; }
    void SetUsed(bool value);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void StopCharge();
    void Hitch(Knot_Head& head);
};
