#pragma once
// Woodie's gun. The arm turns toward the enemy nearest to the hero; each attack plays one of
// three shooting animations at random, whose event fires a strong bouncing shot, a bouncing shot
// between two straight ones, or both. While his skill runs the gun plays a looping skill
// animation aimed level, up or down instead; its event sets `isCastSkill`, and while that is set
// a fan of five straight shots leaves every fourth frame - also after the skill has ended, until
// the next ordinary attack clears it. The woodieAttack talent ends the reload and gives the shots
// its level and explosion values.
#include <string>

#include "arsenal/weapons/Weapon_Attack.h"
#include "battle/hero/CharacterAnimState.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class WoodieAttackDatabase;
class Woodie_FindTarget;
class Woodie_Skill;

class Woodie_Attack : public Weapon_Attack {
public:
    struct Def {
        engine::GameObject* posAttack = nullptr;
        engine::TemplateRef bulletSource{};
        engine::TemplateRef bulletSource2{};
        engine::TemplateRef bulletSource3{};
        engine::GameObject* body = nullptr;
        engine::GameObject* bodyHero = nullptr;
        std::string stateAttack = "attack";
        std::string stateAttack1 = "attack1";
        std::string stateAttack2 = "attack2";
        std::string stateSkill = "skillShoot";
        std::string stateSkillUp = "skillShootUp";
        std::string stateSkillDown = "skillShootDown";
        CharacterAnimState* characterAnimState = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        posAttack = def.posAttack;
        bulletSource = def.bulletSource;
        bulletSource2 = def.bulletSource2;
        bulletSource3 = def.bulletSource3;
        body = def.body;
        bodyHero = def.bodyHero;
        stateAttack = def.stateAttack;
        stateAttack1 = def.stateAttack1;
        stateAttack2 = def.stateAttack2;
        stateSkill = def.stateSkill;
        stateSkillUp = def.stateSkillUp;
        stateSkillDown = def.stateSkillDown;
        characterAnimState = def.characterAnimState;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kRange = 10.0f;
    static constexpr float kTurn = 10.0f;
    static constexpr float kShotLength = 20.0f;
    static constexpr float kSideShot = 0.75f;
    // Frames between two shots of the skill volley.
    static constexpr int kVolleyFrames = 4;

    engine::Ref<engine::GameObject> posAttack;
    engine::TemplateRef bulletSource{};
    engine::TemplateRef bulletSource2{};
    engine::TemplateRef bulletSource3{};
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> bodyHero;
    std::string stateAttack, stateAttack1, stateAttack2;
    std::string stateSkill, stateSkillUp, stateSkillDown;
    engine::Ref<CharacterAnimState> characterAnimState;

    engine::Ref<Woodie_Skill> skill;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    const WoodieAttackDatabase* database = nullptr;
    engine::Ref<Woodie_FindTarget> findTarget;

    engine::Ref<engine::GameObject> target;
    engine::Vector3 pointAttack{};
    int isUp = 0;
    // Frames since the component began; never reset.
    float timeCast = 0.0f;
    bool isCastSkill = false;
    int levelTalent = 0;
    float ratioDamage = 0.0f;
    float ratioRange = 0.0f;

    // The woodieAttack table's reload, taken or not.
    float timeAttack() const override;
    float timeLife() const override;
    bool active() const override { return true; }
    Damager damager() override { return Weapon_Attack::damager().Clone(); }
    void Attack() override;
    // The skill is running.
    bool Skilling() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
    void OnAnimationEvent(const std::string& animation);
    void Turn();
    void Volley();
    // A straight shot (bouncing one) from `source` along `aim`, normalised to 20 units.
    void Shoot(const engine::TemplateRef& source, engine::Vector2 aim, bool bouncing);
    engine::Vector2 Aim() const;
    float TimeLoad() const;
};
