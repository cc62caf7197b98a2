#pragma once
// The heroes whose third skill lengthens the main skill by a tenth per level, and whose skill-3
// text shows that time in the colour the hero's text uses.
#include "core/helpers/GameExtension.h"
#include "core/tables/HeroDatabase.h"
#include "engine/text/Format.h"

#include <string_view>

template <typename Data>
class TimedSkillHeroDatabase : public HeroDatabase {
public:
    explicit TimedSkillHeroDatabase(std::string_view skillColor) : skillColor_(skillColor) {
        data = std::make_unique<Data>();
    }

    int priceUpgrade() const override { return PriceUpgradeAt(level()); }

    std::unique_ptr<HeroData> GetData() const override {
        std::unique_ptr<HeroData> stats = HeroDatabase::GetData();
        ScaleMainSkill(static_cast<Data&>(*stats));
        return stats;
    }

    std::string GetDescribeSkill(int skill) const override {
        const std::unique_ptr<HeroData> stats = GetData();
        if (skill != 3) return DescribeBaseSkill(skill, *stats);
        return engine::Format(DescribeSkillText(3),
                              GameExtension::ToColor(static_cast<const Data&>(*stats).timeMainSkill, skillColor_));
    }

protected:
    void ScaleMainSkill(Data& stats) const {
        const float factor = 1.0f + 0.1f * static_cast<float>(GetLevelSkill(3));
        stats.timeMainSkill = stats.timeMainSkill * factor;
    }

private:
    std::string_view skillColor_;
};
