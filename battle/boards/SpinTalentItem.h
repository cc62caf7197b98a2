#pragma once
// One slot of the talent wheel: the talent on it, lit while the pointer passes over it, marked
// once granted.
#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

class Spin;
class TalentDatabase;

class SpinTalentItem : public engine::Behaviour {
public:
    struct Def {
        engine::ui::Image* preview = nullptr;
        engine::GameObject* activeObj = nullptr;
        engine::GameObject* selectObj = nullptr;
        Spin* spin = nullptr;
    };
    void Apply(const Def& def);

    // Degrees, 0 to 360: the pointer angle that points at the slot.
    float angle = 0.0f;
    TalentID talentID = TalentID::magnetic;
    engine::Ref<engine::ui::Image> preview;
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> selectObj;
    bool activated = false;
    engine::Ref<Spin> spin;

    void Setup(const TalentDatabase& table);
    void Select(bool on);
    void Activate(bool on);
    // From the slot's place: the signed angle from up to it, counter-clockwise, made positive.
    void GetAngle();

    void Awake() override;

private:
    void OnSpin(int pointerAngle);
};
