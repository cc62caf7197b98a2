/*
 * Scales and describes Tornado's skill. GetData applies the level to damage and damageSkill on the
 * record it returns, and describeSkill prints from that result, so the text and the stats agree.
 */
#include "core/tables/drones/TornadoDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "engine/text/Format.h"

std::unique_ptr<DroneData> TornadoDatabase::GetData() const {
    std::unique_ptr<DroneData> stats = DroneDatabase::GetData();
    auto& tornado = static_cast<TornadoData&>(*stats);
    tornado.damage = tornado.damage * LevelFactor(0.02f);
    // Both damages use one rate; the tornado count is not scaled here.
    tornado.damageSkill = tornado.damageSkill * LevelFactor(0.02f);
    return stats;
}

std::string TornadoDatabase::describeSkill() const {
    const std::unique_ptr<DroneData> stats = GetData();
    const auto& tornado = static_cast<const TornadoData&>(*stats);
    return engine::Format(DescribeSkillText(), GameExtension::ToColor(tornado.countTornadoSkill, TextColor::countColor),
                          GameExtension::ToColor(tornado.damageSkill, TextColor::damageColor));
}
