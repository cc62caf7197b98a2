#pragma once
// Hadad's basic attack: at his rhythm the staff turns to one enemy near the hero and, on the
// attack animation's event, a bolt leaps from the staff to it. The hadadAttack talent lets every
// bolt jump on to further enemies (countThunder jumps). Nothing is cast while his skill runs.
#include <string>

#include "arsenal/weapons/Weapon_Attack.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class HadadAttackDatabase;
class Hadad_FindTarget;
class Hadad_Skill;

namespace engine {
class Transform;
}

class Hadad_Attack : public Weapon_Attack {
public:
    struct Def {
        engine::TemplateRef lightningSource{};
        engine::Transform* body = nullptr;
        std::string stateAttack = "attack";
        engine::Transform* posAttack = nullptr;
        Hadad_FindTarget* findTarget = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def);

    static constexpr float kRange = 5.0f;
    static constexpr float kTurn = 5.0f;

    engine::TemplateRef lightningSource{};
    engine::Ref<engine::Transform> body;
    std::string stateAttack;
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<Hadad_Skill> skill;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    const HadadAttackDatabase* database = nullptr;
    engine::Ref<Hadad_FindTarget> findTarget;
    engine::Ref<engine::GameObject> target;
    // Jumps of each bolt; none before the talent.
    int countThunder = 0;

    float timeAttack() const override;
    float timeLife() const override;
    bool active() const override { return true; }
    // The base packet, no ratio.
    Damager damager() override { return Weapon_Attack::damager().Clone(); }
    void Attack() override;
    // One bolt from the staff to `to`.
    void Fire(engine::GameObject& to);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
};
