/*
 * Makes Woodie's main skill grow in count instead of time, by the level of skill 3.
 * GetDescribeSkill takes its numbers from GetData, so the text shows the raised count.
 */
#include "core/tables/heroes/WoodieDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

WoodieDatabase::WoodieDatabase() { data = std::make_unique<WoodieData>(); }

std::unique_ptr<HeroData> WoodieDatabase::GetData() const {
    std::unique_ptr<HeroData> stats = HeroDatabase::GetData();
    auto& woodie = static_cast<WoodieData&>(*stats);
    const float factor = 1.0f + 0.3f * static_cast<float>(GetLevelSkill(3));
    // Overwrites the base count: 4 at skill-3 level 2 becomes 4 times 1.6, or 6.4, rounded to 6.
    woodie.countActiveMainSkill = engine::Mathf::RoundToInt(factor * static_cast<float>(woodie.countActiveMainSkill));
    return stats;
}

std::string WoodieDatabase::GetDescribeSkill(int skill) const {
    const std::unique_ptr<HeroData> stats = GetData();
    if (skill != 3) return DescribeBaseSkill(skill, *stats);
    const auto& woodie = static_cast<const WoodieData&>(*stats);
    // The text may show braces of its own, written doubled; the second pass makes them single.
    const std::string text = engine::Format(DescribeSkillText(3),
                                            GameExtension::ToColor(woodie.countActiveMainSkill, TextColor::damageColor));
    // The inserted count is parsed again here, so its coloured text must hold no braces.
    return engine::Format(text);
}
