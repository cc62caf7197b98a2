#pragma once
// The area of Woodie's rain: every tenth of a second for `duration` seconds five arrows fall on
// random points of it, and everything accepted within `Range` of its centre takes `damage`
// (never critical). Then it switches itself off. The arrows only show where it rains.
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class BulletRain : public Magnetic_FindTarget {
public:
    struct Def {
        engine::TemplateRef arrowSource{};
        engine::GameObject* rangeObj = nullptr;
    };
    void Apply(const Def& def) {
        arrowSource = def.arrowSource;
        rangeObj = def.rangeObj;
    }

    static constexpr int kArrows = 5;
    static constexpr float kStep = 0.1f;
    static constexpr float kDropHeight = 4.0f;

    engine::TemplateRef arrowSource{};
    engine::Ref<engine::GameObject> rangeObj;
    float damage = 0.0f;
    float duration = 0.0f;

    void Action();

private:
    static engine::Routine IEAction(BulletRain* self);
};
