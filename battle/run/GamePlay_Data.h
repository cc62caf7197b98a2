#pragma once
// The state of one run of a stage: experience and level, gold, kills, revivals, the run clock and
// the talents taken. Nothing of it is stored but what the stage's end banks. The HUD hears of
// changes through the plain callbacks here, not the event bus.
//
// Every operation is static and acts on the scene's instance; without one, reads give 0 and
// writes change nothing.
#include <map>
#include <string>
#include <vector>

#include "core/state/CodeInt.h"
#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/text/TimeSpan.h"

class Knot_Body;

class GamePlay_Data : public engine::Behaviour {
public:
    static inline engine::Ref<GamePlay_Data> Instance;

    CodeInt exp;
    CodeInt expSave;
    CodeInt level;
    CodeInt gold;
    CodeInt countEnemies;
    CodeInt countReborn;
    engine::TimeSpan timeGame;
    // The exponent of the experience rule.
    float valueDiamondForLevel = 1.2f;
    std::map<TalentID, int> talentIDs;
    std::map<std::string, int, std::less<>> diamonds;
    std::vector<engine::Ref<Knot_Body>> knotBodys;

    engine::Signal<> onExpChanged;
    engine::Signal<> onLevelChanged;
    engine::Signal<> onTimeChanged;
    engine::Signal<> onGoldChanged;
    engine::Signal<> onCountEnemiesKilledChanged;

    // Experience inside the current level. Setting it spends what exceeds the level's need on
    // the levels after it: exactly full does not level up.
    static int Exp();
    static void SetExp(int value);
    static int ExpSave();
    static void SetExpSave(int value);
    static int ExpMax();
    static int Level();
    static void SetLevel(int value);
    static int Gold();
    static void SetGold(int value);
    static int CountEnemiesKilled();
    static void SetCountEnemiesKilled(int value);
    static int CountReborn();
    static void SetCountReborn(int value);
    static engine::TimeSpan TimeGame();
    static void SetTimeGame(engine::TimeSpan value);

    // Raises the talent's level (a consumable keeps none) and posts TalentChanged with it.
    static void AddTalent(TalentID talentID);
    static int GetLevelTalent(TalentID talentID);
    static const std::map<TalentID, int>& GetTalents();
    // TalentChanged for every talent taken, so the weapons of a new hero catch up.
    static void ReloadTalents();

    static void AddDiamond(const std::string& type);
    static void RemoveDiamond(const std::string& type);
    static int GetCountDiamond(const std::string& type);

    static const std::vector<engine::Ref<Knot_Body>>& KnotBodys();
    static void AddKnotBodys(Knot_Body& knot);

    // The experience a level needs: truncate(level ^ valueDiamondForLevel) x 100.
    int GetExpForLevel(int level) const;

    void Awake() override;
    // After the HUD catchers have subscribed, so they hear the run's first values.
    int ExecutionOrder() const override { return 1; }
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine IEClock(GamePlay_Data* self);
};
