/*
 * Loads two single times and three lists, and writes the same five kinds of figure into the text
 * of levels 1 to 3. The load and life times in the text are the inherited ones, not the two
 * declared here. Other levels return the base text unformatted.
 */
#pragma once
#include "core/tables/TalentDatabase.h"

class FunkySpikeDatabase : public TalentDatabase {
public:
    float timeShootEachProjectile = 0.0f;
    float timeLifeEachBulletOfProjectile = 0.0f;
    std::vector<float> damageRatioLevel;
    /* Not one entry per level in the text: levels 1 and 2 both use entry 0 and level 3 uses entry
       1, so two entries are enough for it. */
    std::vector<int> directionShoot;
    std::vector<int> funkySpike;

    std::string GetTalentDescribe(int level) const override {
        const std::string text = TalentDatabase::GetTalentDescribe(level);
        switch (level) {
            case 1: {
                /* The damage index is written as level - 1, which inside this case is 0, the same
                   entry as the spike count. */
                if (!(Holds(funkySpike, 0) && Holds(damageRatioLevel, level - 1) && Holds(directionShoot, 0))) return text;
                return engine::Format(text, Time(timeLoad), Count(funkySpike[0]), Damage(damageRatioLevel[level - 1]), Time(timeLife), SpeedCount(directionShoot[0]));
            }
            case 2: {
                if (!(Holds(funkySpike, 1) && Holds(damageRatioLevel, level - 1) && Holds(directionShoot, 0))) return text;
                return engine::Format(text, Time(timeLoad), Count(funkySpike[1]), Damage(damageRatioLevel[level - 1]), Time(timeLife), SpeedCount(directionShoot[0]));
            }
            case 3: {
                /* Level 3 mixes indexes: spike count and damage come from entry 2, the direction
                   count from entry 1. */
                if (!(Holds(funkySpike, 2) && Holds(damageRatioLevel, level - 1) && Holds(directionShoot, 1))) return text;
                return engine::Format(text, Time(timeLoad), Count(funkySpike[2]), Damage(damageRatioLevel[level - 1]), Time(timeLife), SpeedCount(directionShoot[1]));
            }
            default:
                return text;
        }
    }
    void ReadFields(const TableReader& in) override {
        TalentDatabase::ReadFields(in);
        in.Read("timeShootEachProjectile", timeShootEachProjectile);
        in.Read("timeLifeEachBulletOfProjectile", timeLifeEachBulletOfProjectile);
        in.Read("damageRatioLevel", damageRatioLevel);
        in.Read("directionShoot", directionShoot);
        in.Read("funkySpike", funkySpike);
    }
};
