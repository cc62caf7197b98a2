#pragma once
// The base of everything on the hero's side that attacks by itself on a timer: the attack loop,
// the damage packet with its critical rolls, and the three talents that change every weapon at
// once (crit damage, reload, effect time). A derived weapon says when it may attack, how long it
// waits, how long its effects last and what one attack does.
//
// Two patterns the derived weapons share are served here too. A hero's basic weapon is always
// active and takes its rhythm from its hero's attack talent table even before that talent is
// taken (TableTimeAttack). A talent weapon sleeps until its talent is taken and then reads every
// per-level value at level - 1 (OwnTalentLevel, PerLevel).
#include <any>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/damage/Damager.h"
#include "battle/damage/IObjectInit.h"
#include "core/state/GameEnums.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BracerDatabase;
class EnergyCubeDatabase;
class Hero_Data;
class PercentageCritDatabase;
class TalentDatabase;

namespace engine {
class SkeletonAnimator;
}

class Weapon_Attack : public engine::Behaviour, public IObjectInit {
public:
    // Seconds before the first attack once the weapon is in play.
    float timeDelayToAttack = 0.0f;
    // Forced critical packets still to come; counts down on every packet, also below zero.
    int _checkCrit = 0;
    engine::Ref<Hero_Data> data;
    // Seconds spent in the running cool-down.
    float t = 0.0f;
    float timeAttackMultiply = 1.0f;
    float timeLifeMultiply = 1.0f;
    // Per cent of extra critical damage.
    float percentageIncreaseDamageCrit = 0.0f;
    const BracerDatabase* bracerDatabase = nullptr;
    const EnergyCubeDatabase* energyCubeDatabase = nullptr;
    const PercentageCritDatabase* percentageCritDatabase = nullptr;

    // Read again at every frame of a cool-down, so a change takes effect in a running one.
    virtual float timeAttack() const { return timeAttackMultiply; }
    virtual float timeLife() const { return timeLifeMultiply; }
    virtual bool active() const = 0;
    // A new packet for one hit; draws the three rolls anew on every read.
    virtual Damager damager();
    // Taken into play: the talent bonuses start over and the attack loop begins.
    void OnObjectInited() override;
    virtual void Attack() = 0;

    // Ends the running cool-down: the next attack comes as soon as the weapon is active.
    void ResetAttack();
    void OnTalentChanged(const std::any& argument);

    bool crit() const;
    bool critX10() const;
    bool critX100() const;

    void Awake() override;
    void Start() override;

    // The value of that level (1 to 6) of a per-level list; a list the designers left short is a
    // content fault, logged, and the caller leaves its values as they were.
    template <typename T>
    static std::optional<T> PerLevel(const std::vector<T>& list, int level);

protected:
    Weapon_Attack() = default;
    Weapon_Attack(const Weapon_Attack& o);

    static const TalentDatabase* TalentTable(TalentID id);
    // The table of that talent when it is of the expected kind, else null.
    template <typename T>
    static const T* FetchTalent(TalentID id);
    // timeAttackMultiply x the table's timeLoad; 0 without a table.
    float TableTimeAttack(const TalentDatabase* table) const;
    float TableTimeLife(const TalentDatabase* table) const;
    // The run's level of `own` when the event is about it, else nullopt: a talent weapon wakes on
    // its own talent only.
    static std::optional<int> OwnTalentLevel(const std::any& argument, TalentID own);
    // The attack animation once on track 1, never slower than authored, with the skeleton free
    // again when it ends.
    static void PlayAttackAnimation(engine::SkeletonAnimator& skeleton, std::string_view name, float timeLoad,
                                    float timeAttack);

private:
    static engine::Routine IEAttack(Weapon_Attack* self);
};

template <typename T>
const T* Weapon_Attack::FetchTalent(TalentID id) {
    return dynamic_cast<const T*>(TalentTable(id));
}

template <typename T>
std::optional<T> Weapon_Attack::PerLevel(const std::vector<T>& list, int level) {
    const int index = level - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::LogError("a talent table has no entry for level {} ({} entries)", level, list.size());
        return std::nullopt;
    }
    return list[static_cast<std::size_t>(index)];
}
