// The talent weapons as the content builds them: the tables they read per level, the weapons on
// every playable hero and on none of the companions, and a level-6 build of every generic talent
// fighting a crowd with the game's own tables.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "arsenal/support/ArsenalFixture.h"
#include "arsenal/talents/fields/BlackHole_Attack.h"
#include "arsenal/talents/fields/Earthquake_Attack.h"
#include "arsenal/talents/fields/SlashVortex_Attack.h"
#include "arsenal/talents/launched/DrillShot_Attack.h"
#include "arsenal/talents/launched/Mines_Attack.h"
#include "arsenal/talents/launched/OilBottle_Attack.h"
#include "arsenal/talents/launched/Rocket_Attack.h"
#include "arsenal/talents/orbit/Axe_Attack.h"
#include "arsenal/talents/orbit/LaserVortex_Attack.h"
#include "arsenal/talents/orbit/Magnetic_Attack.h"
#include "arsenal/talents/orbit/SawBlade_Attack.h"
#include "arsenal/talents/spikes/FunkySpikeAttack.h"
#include "arsenal/talents/strikes/Laser_Attack.h"
#include "arsenal/talents/strikes/Lightning_Attack.h"
#include "arsenal/talents/turrets/Missile_Attack.h"
#include "arsenal/talents/turrets/Penetrating_Attack.h"
#include "battle/camera/CameraManager.h"
#include "battle/run/GamePlay_Data.h"
#include "content/battle/BattleContent.h"
#include "core/pools/PoolingManager.h"
#include "core/support/GameRegistry.h"
#include "core/support/StateFixture.h"
#include "core/tables/HeroDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;
using arsenaltest::HitRecorder;

// The talents whose weapons this content builds, by their tables' names.
const std::pair<TalentID, const char*> kWeaponTalents[] = {
    {TalentID::sawBlade, "sawBlade"},       {TalentID::axe, "axe"},
    {TalentID::laserVortex, "laserVortex"}, {TalentID::magnetic, "magnetic"},
    {TalentID::drillShot, "drillShot"},     {TalentID::rocket, "rocket"},
    {TalentID::oilBottle, "oilBottle"},     {TalentID::mines, "mines"},
    {TalentID::lightning, "lightning"},     {TalentID::laser, "laser"},
    {TalentID::blackHole, "blackHole"},     {TalentID::earthquake, "earthquake"},
    {TalentID::slashVortex, "slashVortex"}, {TalentID::energyDrink, "energyDrink"},
    {TalentID::healthByTime, "healthByTime"}, {TalentID::breakHpLimit, "breakHpLimit"},
    {TalentID::missile, "missile"},         {TalentID::penetrating, "penetrating"},
    {TalentID::funkySpike, "funkySpike"},   {TalentID::energyCube, "energyCube"},
    {TalentID::bracer, "bracer"},           {TalentID::percentageCrit, "percentageCrit"},
};

// Joined to "Hero_" and "HeroAuto_" to form template names, so the spelling must match the
// registered templates exactly.
constexpr const char* kHeroes[] = {"Andor", "Farious", "Fiden", "Grove", "Hadad",
                                   "Kanika", "Raphen", "Sawber", "VoBeo", "Woodie"};

// Gives each test the game's own tables and templates, along with the pools, camera and run that
// the weapons work with. The first test reads just the tables, the second builds heroes without
// stepping them, and the last plays eight seconds of battle.
class TalentArsenalContentTest : public statetest::StateFixture {
protected:
    // Clearing comes before registering, so templates left by an earlier test in the same process
    // cannot mix with these. The scene objects are made last, before any test builds a hero.
    TalentArsenalContentTest() {
        statetest::UseGameRegistry();
        Templates::Clear();
        content::RegisterBattleContent();
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        GameObject& view = GameObject::Create("Camera");
        view.AddComponent<Camera>({.orthographicSize = 7});
        view.AddComponent<CameraManager>({.id = "main"});
        GameObject::Create("Run").AddComponent<GamePlay_Data>();
    }
    ~TalentArsenalContentTest() override { Templates::Clear(); }

    // Constructed before the constructor's body runs and destroyed after the templates are
    // cleared, so every object here is made and dropped while it is alive.
    Runtime rt;
};

// Reads the JSON files directly as well as asking the registry, so a table that is there but not
// listed fails too.
TEST_F(TalentArsenalContentTest, TablesReadPerLevelHoldSixEntriesAndStayInBounds) {
    for (const auto& [id, name] : kWeaponTalents) {
        SCOPED_TRACE(name);
        // The name completes the path, as in tables/talents/sawBlade.json, so it must match the
        // file's name letter for letter.
        const std::optional<std::string> text = Resources::ReadContentFile(std::string("tables/talents/") + name + ".json");
        // A missing file ends the whole test, since there is nothing to parse; the talents after
        // it are then not checked.
        ASSERT_TRUE(text);
        const nlohmann::json table = nlohmann::json::parse(*text);
        EXPECT_FALSE(table.value("consume", false)) << "a weapon reads levels";
        for (const auto& [field, value] : table.items()) {
            // Every array in a table is taken to be a value per level, so a new array of any other
            // length fails here. Single values are not checked.
            if (value.is_array()) EXPECT_EQ(value.size(), 6u) << field;
        }
        EXPECT_TRUE(ResourcesData::GetTalentDatabase(id)) << "listed in the registry";
        if (id == TalentID::energyCube) {
            // At 100 percent the reload would be zero, and above that negative.
            for (const auto& p : table.at("percentageReduceReloads")) EXPECT_LT(p.get<float>(), 100.0f) << "a reload never vanishes";
        }
        // A weapon on its table's reload must wait between attacks.
        if (id != TalentID::laser && id != TalentID::lightning && id != TalentID::slashVortex && id != TalentID::energyDrink &&
            id != TalentID::energyCube && id != TalentID::bracer && id != TalentID::percentageCrit) {
            // A table without this field counts as 0 and fails. The seven talents left out above
            // are not held to it, so a new weapon with a timing of its own has to be added to that
            // list.
            EXPECT_GT(table.value("timeLoad", 0.0f), 0.0f);
        }
    }
}

// Looks at heroes just as the templates make them, with no table set and no frame stepped, so what
// is on or off here is the template's own choice.
TEST_F(TalentArsenalContentTest, EveryPlayableHeroCarriesTheTalentWeaponsAndNoCompanionDoes) {
    for (const char* name : kHeroes) {
        SCOPED_TRACE(name);
        GameObject& hero = Instantiate(Templates::Get(std::string("Hero_") + name));
        const auto* laser = hero.GetComponentInChildren<Laser_Attack>(true);
        ASSERT_TRUE(laser);
        // The laser must be on from the build, while the two turrets below must be present but
        // switched off.
        EXPECT_TRUE(laser->active()) << "the laser fires from the stage's start";
        const auto* missile = hero.GetComponentInChildren<Missile_Attack>(true);
        const auto* piercing = hero.GetComponentInChildren<Penetrating_Attack>(true);
        // Both are asserted before use, as the next two lines go through the pointers.
        ASSERT_TRUE(missile && piercing);
        EXPECT_FALSE(missile->gameObject().activeSelf());
        EXPECT_FALSE(piercing->gameObject().activeSelf());
        const auto* holes = hero.GetComponentInChildren<BlackHole_Attack>(true);
        ASSERT_TRUE(holes);
        // This value comes from the template, not from a talent taken, so it has to be set on a
        // hero with no talents yet.
        EXPECT_GT(holes->timeImpact, 0.0f);
        EXPECT_TRUE(hero.GetComponentInChildren<SawBlade_Attack>(true));
        EXPECT_TRUE(hero.GetComponentInChildren<FunkySpikeAttack>(true));

        GameObject& companion = Instantiate(Templates::Get(std::string("HeroAuto_") + name));
        // A companion may have a weapon attack of its own. It fails only when it also carries the
        // laser, the missile or the saw blade, which stand for the whole talent set here.
        EXPECT_FALSE(companion.GetComponentInChildren<Weapon_Attack>(true) &&
                     (companion.GetComponentInChildren<Laser_Attack>(true) ||
                      companion.GetComponentInChildren<Missile_Attack>(true) ||
                      companion.GetComponentInChildren<SawBlade_Attack>(true)));
    }
}

template <typename... T>
struct Weapons {};

// Adds up hits, not enemies: one enemy hit five times counts five. The weapon type has to be named
// at the call, and an empty crowd gives 0.
template <typename W>
int HitsFrom(const std::vector<HitRecorder*>& crowd) {
    int n = 0;
    for (const HitRecorder* r : crowd) n += r->From<W>();
    return n;
}

// Takes every listed talent to level 6 on one hero and asks of each attacking weapon only that it
// hit at least once, so tuning the tables does not break the test.
TEST_F(TalentArsenalContentTest, ALevelSixBuildOfEveryGenericTalentFightsACrowdWithTheGamesTables) {
    LogCapture log;
    HeroDatabase* table = ResourcesData::GetHeroDatabase(HeroID::hero1);
    ASSERT_TRUE(table);
    std::vector<HitRecorder*> crowd;
    // Three rings of twelve enemies, 36 in all, at 1.5, 3 and 4.5 units, so short and long weapons
    // both find targets on every side. On ring 2 the enemy at 90 degrees stands at (0, 3).
    for (int ring = 1; ring <= 3; ++ring) {
        for (int a = 0; a < 360; a += 30) {
            const float r = 1.5f * static_cast<float>(ring);
            GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
            o.transform().SetPosition({r * std::cos(a * Mathf::Deg2Rad), r * std::sin(a * Mathf::Deg2Rad), 0});
            o.AddComponent<CircleCollider2D>({.radius = 0.3f});
            // The strong drag stops a pushed enemy quickly, which keeps the crowd within reach for
            // the whole fight.
            o.AddComponent<Rigidbody2D>({.linearDrag = 10.0f, .gravityScale = 0.0f});
            Base_Data& health = o.AddComponent<Base_Data>();
            // Enough health to outlast the fight, so the crowd does not thin out before the slower
            // weapons have fired.
            health.maxHp = health.hp = 1e6f;
            // The recorders are kept by address and read after the fight, so the enemies must
            // still exist then.
            crowd.push_back(&o.AddComponent<HitRecorder>());
        }
    }
    GameObject& hero = Instantiate(table->source.Get());
    hero.GetComponent<Hero_Data>()->database = table;
    hero.GetComponent<ObjectInit>()->InitObject();
    // One frame runs with the hero complete but without talents, so the talents reach weapons that
    // are already in play.
    rt.Step();
    for (const auto& [id, name] : kWeaponTalents) {
        // A level is gained by each call, so 22 talents at 6 levels make 132 calls.
        for (int level = 0; level < 6; ++level) GamePlay_Data::AddTalent(id);
    }
    // Eight seconds, 480 frames: every weapon's first attack must fit in, so a much longer reload
    // in a table may call for more time here.
    rt.Step(60 * 8);
    // One line for each of the sixteen weapons, so a failure names the one that never hit. The
    // other six talents in the list have no hits to count.
    EXPECT_GT(HitsFrom<SawBlade_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Axe_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<LaserVortex_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Magnetic_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<DrillShot_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Rocket_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<OilBottle_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Mines_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Lightning_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Laser_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<BlackHole_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Earthquake_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<SlashVortex_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Missile_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<Penetrating_Attack>(crowd), 0);
    EXPECT_GT(HitsFrom<FunkySpikeAttack>(crowd), 0);
    const Hero_Data& data = *hero.GetComponent<Hero_Data>();
    // The table holds the hero's base health, so a higher maximum shows that the talents changed
    // his data during the run.
    EXPECT_GT(data.maxHp, table->data->maxHp) << "the limit was broken";
    // The capture began before the table was loaded, so a warning from the build, the talents or
    // the fight fails the test with its text.
    for (const LogRecord& r : log.records()) {
        EXPECT_TRUE(r.level != LogLevel::Warning && r.level != LogLevel::Error) << r.text;
    }
}

}  // namespace
