#pragma once
// The fifteen kinds of quest. Counter kinds read a stored activity counter of QuestValue and set
// it back at their daily reset; possession kinds count what the player owns now and reset
// nothing. They differ only in what they measure and how they say it, so they stand together.
#include "menu/quests/QuestData.h"

// A counter kind: reads and resets one QuestValue counter.
class QuestCounterData : public QuestData {
public:
    using Getter = int (*)();
    using Setter = void (*)(int);
    QuestCounterData(const char* key, Getter get, Setter set, int resetValue)
        : key_(key), get_(get), set_(set), resetValue_(resetValue) {}

    std::string describe() const override;
    int current() const override { return get_(); }
    void OnResetQuest() override { set_(resetValue_); }

private:
    const char* key_;
    Getter get_;
    Setter set_;
    int resetValue_;
};

class QuestKillEnemiesData : public QuestCounterData {
public:
    QuestKillEnemiesData();
};
class QuestWinStageData : public QuestCounterData {
public:
    QuestWinStageData();
};
class QuestWinContinuousStageData : public QuestCounterData {
public:
    QuestWinContinuousStageData();
};
class QuestEarnNewStarData : public QuestCounterData {
public:
    QuestEarnNewStarData();
};
class QuestEarnCrystalData : public QuestCounterData {
public:
    QuestEarnCrystalData();
};
class QuestUseCrystalData : public QuestCounterData {
public:
    QuestUseCrystalData();
};
class QuestCompleteAllData : public QuestCounterData {
public:
    QuestCompleteAllData();
};
// Its counter starts at 1 and nothing raises it: a login quest of target 1 pays every day.
class QuestLoginData : public QuestCounterData {
public:
    QuestLoginData();
};
// Nothing in the game uses items yet, so its counter stays at 0.
class QuestUseItemData : public QuestCounterData {
public:
    QuestUseItemData();
};

class Quest3StarStageData : public QuestData {
public:
    int stage = 1;
    std::string describe() const override;
    int current() const override;
    // An editing aid: the stage from the table's name without "QuestData".
    void GetStage();
    void ReadFields(const TableReader& in) override;
};

class QuestOwnDroneData : public QuestData {
public:
    std::string describe() const override;
    int current() const override;
};

class QuestOwnHeroData : public QuestData {
public:
    std::string describe() const override;
    int current() const override;
};

// Pieces of equipment of at least a rank, over every kind.
class QuestOwnEquipmentData : public QuestData {
public:
    int rank = 1;
    std::string describe() const override;
    int current() const override;
    void ReadFields(const TableReader& in) override;
};

class QuestReachLevelHeroData : public QuestData {
public:
    int level = 1;
    std::string describe() const override;
    int current() const override;
    void ReadFields(const TableReader& in) override;
};

class QuestReachLevelVehicleData : public QuestData {
public:
    int level = 1;
    std::string describe() const override;
    int current() const override;
    void ReadFields(const TableReader& in) override;
};
