// Every hero table names a player template and a companion template that exist, and they carry
// the components the loaders set up.
#include <gtest/gtest.h>

#include "battle/allies/Hero_Auto.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "content/battle/HeroTemplates.h"
#include "core/support/GameRegistry.h"
#include "core/support/StateFixture.h"
#include "core/tables/HeroDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/runtime/Runtime.h"

namespace {

// Each test gets the hero templates registered afresh over the game's real content directory, with
// a runtime in which copies of them can be made.
class HeroTemplatesTest : public statetest::StateFixture {
protected:
    // The runtime member is already built when this body runs. The old templates are cleared
    // before the hero ones are registered, so a template left by another test cannot stand in for
    // one that is missing.
    HeroTemplatesTest() {
        engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
        statetest::UseGameRegistry();
        engine::Templates::Clear();
        content::RegisterHeroTemplates();
    }
    // Members are destroyed after this body, so the templates go while the runtime still stands.
    ~HeroTemplatesTest() override { engine::Templates::Clear(); }

    engine::Runtime rt;
};

TEST_F(HeroTemplatesTest, EveryHeroTableFindsItsTwoTemplates) {
    const auto& heroes = ResourcesData::GetHeroDatabases();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(heroes.empty());
    for (const HeroDatabase* table : heroes) {
        SCOPED_TRACE(table->heroName);
        if (table->source.empty()) continue;  // the summoned fighters' stats table
        // These two stop the test rather than just record a failure, because both results are
        // handed to Instantiate below.
        ASSERT_TRUE(table->source.Get());
        ASSERT_TRUE(table->sourceAuto.Get());
        engine::GameObject& hero = engine::Instantiate(table->source.Get());
        EXPECT_TRUE(hero.GetComponent<Hero_Data>() && hero.GetComponent<Hero_TakeDamage>() &&
                    hero.GetComponent<Hero_Motor>() && hero.GetComponent<ObjectInit>());
        engine::GameObject& companion = engine::Instantiate(table->sourceAuto.Get());
        EXPECT_TRUE(companion.GetComponent<Hero_Data>() && companion.GetComponent<Hero_Auto>());
    }
}

}  // namespace
