#pragma once
// The chasing mover of enemies: the enemy runs along its heading, and the heading turns toward
// the target at `speedRotate`, so a fast hero can outturn a slow enemy. A ranged enemy stands and
// casts once it is close enough. A stun pins the enemy for a few frames.
#include <functional>

#include "battle/damage/Base_Data.h"
#include "battle/damage/IStun.h"
#include "battle/enemy/Enemy_Affect.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class Enemy_Motor : public engine::Behaviour, public IStun {
public:
    struct Def {
        float speed = 1.0f;
        float speedRotate = 2.0f;
        bool isRush = false;
        bool isLongRangeAtk = false;
        float distanceAllowCast = 0.0f;
        bool canMove = true;
        bool slowWithStage = false;
        engine::Transform* body = nullptr;
        engine::Transform* bodyEnemy = nullptr;
    };
    void Apply(const Def& def) {
        speed = def.speed;
        speedRotate = def.speedRotate;
        isRush = def.isRush;
        isLongRangeAtk = def.isLongRangeAtk;
        distanceAllowCast = def.distanceAllowCast;
        canMove = def.canMove;
        slowWithStage = def.slowWithStage;
        body = def.body;
        bodyEnemy = def.bodyEnemy;
    }

    // Frames a stun lasts.
    static constexpr int kStunFrames = 5;
    // A rushing enemy speeds up this close to its target.
    static constexpr float kRushDistance = 3.0f;

    float speed = 1.0f;
    float speedRotate = 2.0f;
    bool isRush = false;
    bool isLongRangeAtk = false;
    float distanceAllowCast = 0.0f;
    bool canMove = true;
    bool slowWithStage = false;
    // Turns toward the target; its right axis is the heading. The object itself when unset.
    engine::Ref<engine::Transform> body;
    // The sprite body, mirrored to face the target.
    engine::Ref<engine::Transform> bodyEnemy;

    const float speedMultiWithStage = 0.5f;
    float speedWithHardLevel = 1.0f;

    std::function<engine::Vector3()> target;
    std::function<void()> callback;
    bool isStun = false;
    int timeStun = 0;
    engine::Ref<CharacterPointerMovement> movement;
    engine::Ref<Enemy_Affect> affect;
    engine::Ref<Base_Data> data;

    // A null target stops the enemy; otherwise it takes its first step now.
    void SetTarget(std::function<engine::Vector3()> newTarget, std::function<void()> newCallback = {});
    float speedCurrent() const;
    void Stun() override;

    void Awake() override;
    void Update() override;
    // A stun does not outlive the enemy's time in play.
    void OnDisable() override;

private:
    engine::Transform& Heading();
    // The mover's speed function: this motor's current speed.
    struct SpeedOf {
        const Enemy_Motor* motor;
        float operator()() const { return motor->speedCurrent(); }
    };
    void Chase();
    static void Face(engine::Transform& body, bool right);
    void EndStun();
    // The designers' speed, put back when a stun ends.
    engine::NotCopied<float> speedBeforeStun_;
};
