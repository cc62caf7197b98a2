/*
 * Tests what pickups do once collected, expired or hit: the flight to the collector, gem
 * experience, gold per game mode, the bomb and the talent box. Items are spawned into a play scene
 * whose hero carries a shield, and time is then stepped until the item switches itself off. Sums
 * such as gem gain and gold are also called directly, without a flight. Experience, saved
 * experience and the game mode are static, so tests read them from there and the fixture puts the
 * mode back.
 */
#include <gtest/gtest.h>

#include "battle/damage/Base_Shield.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/pickups/ItemBomb.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/pickups/ItemGold.h"
#include "battle/pickups/TalentSpinBox.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/support/PlayFixture.h"
#include "core/state/GameSetup.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;

// Counts uses, so that an item used twice on arrival would be noticed.
class CountingItem : public Item {
public:
    int uses = 0;

protected:
    void Use() override { ++uses; }
};

class DamageRecorder : public Behaviour, public IDamageable {
public:
    float taken = 0.0f;
    void TakeDamage(Damager* damager) override {
        if (damager) taken += damager->damage;
    }
};

class PickupsTest : public battletest::PlayFixture {
protected:
    PickupsTest() {
        // Has to be assigned before Play(), since it creates the hero and shield that the tests
        // work with.
        extra = [this] {
            auto& loader = GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>();
            GameObject& h = GameObject::Create("Hero");
            shield = &h.AddComponent<Base_Shield>();
            loader.hero = &h;
            hero = &h;
        };
        Play();
    }
    // The arena case changes this static value, and other cases count on normal mode.
    ~PickupsTest() override { GameSetup::gameMode = GameMode::normal; }

    template <class T>
    T& Spawn(Vector3 at) {
        GameObject& o = GameObject::Create("Pickup");
        o.transform().SetPosition(at);
        return o.AddComponent<T>();
    }

    GameObject* hero = nullptr;
    Base_Shield* shield = nullptr;
};

TEST_F(PickupsTest, ASecondPickIsIgnoredAndTheItemIsUsedOnceOnArrival) {
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition({-5, 0, 0});
    auto& item = Spawn<CountingItem>({3, 0, 0});

    item.Pick(hero->transform());
    EXPECT_TRUE(item.picked);
    // The item lies 3 to the right of the hero and first aims 1.5 further out, to 4.5.
    EXPECT_FLOAT_EQ(item.posBounce.x, 4.5f) << "hops away from the collector first";
    item.Pick(other.transform());
    // The second collector must not redirect an item that is already on its way.
    EXPECT_EQ(item.target.Get(), &hero->transform());
    EXPECT_FLOAT_EQ(item.posBounce.x, 4.5f);

    rt.StepUntil([&] { return !item.gameObject().activeSelf(); }, 600);
    EXPECT_EQ(item.uses, 1);
    EXPECT_FALSE(item.gameObject().activeSelf());
    EXPECT_LT(item.transform().position().x, 0.3f);
}

TEST_F(PickupsTest, GemGainRoundsHalvesToEven) {
    struct Case {
        float boost;
        int exp;
        int expSave;
        int gain;
    };
    // The boost applies to the gem's own experience, the saved part is added as it is, and the sum
    // is rounded last. 13 at 50 % is 19.5, plus 11 is 30.5, which goes to 30; 15 gives 22.5, plus
    // 9 is 31.5, which goes to 32. Rounding before adding would give 31 both times.
    for (const Case& c : {Case{0, 20, 0, 20}, Case{50, 20, 0, 30}, Case{50, 13, 11, 30}, Case{50, 15, 9, 32},
                          Case{50, 20, 20, 50}}) {
        EXPECT_EQ(ItemDiamond::Gain(c.boost, c.exp, c.expSave), c.gain)
            << c.boost << "% of " << c.exp << " + " << c.expSave;
    }
}

TEST_F(PickupsTest, AnExpiredGemsExperienceGoesToTheNextGemWithoutBoost) {
    // The gem is counted under its type on activation, so the type has to be set while the object
    // is inactive.
    GameObject& gem = GameObject::Create("Gem", {.active = false});
    auto& lost = gem.AddComponent<ItemDiamond>();
    lost.type = "blue";
    gem.SetActive(true);
    EXPECT_EQ(GamePlay_Data::GetCountDiamond("blue"), 1);
    // A gem lasts 60 seconds; the two extra frames take the clock past that mark.
    rt.Step(60 * 60 + 2);
    EXPECT_FALSE(lost.gameObject().activeSelf());
    EXPECT_EQ(GamePlay_Data::GetCountDiamond("blue"), 0);
    // The 20 of the lost gem is kept and not thrown away.
    EXPECT_EQ(GamePlay_Data::ExpSave(), 20);

    auto& next = Spawn<ItemDiamond>({1, 0, 0});
    rt.Step(1);
    next.boostPercentage = 50;
    next.Pick(hero->transform());
    rt.StepUntil([&] { return !next.gameObject().activeSelf(); }, 600);
    EXPECT_EQ(GamePlay_Data::Exp(), 50) << "30 boosted plus the 20 saved";
    // The saved amount is paid out once and then set back to 0.
    EXPECT_EQ(GamePlay_Data::ExpSave(), 0);
}

TEST_F(PickupsTest, ArenaPaysAFifthOfTheGoldTruncated) {
    EXPECT_EQ(ItemGold::Amount(7), 7);
    GameSetup::gameMode = GameMode::arena;
    // 7 / 5 is 1.4 and 4 / 5 is 0.8. The fraction is cut off, so in the arena a pile below 5 pays
    // nothing.
    EXPECT_EQ(ItemGold::Amount(7), 1);
    EXPECT_EQ(ItemGold::Amount(4), 0);
}

TEST_F(PickupsTest, TheBombHitsOnlyWhatIsOnScreen) {
    GameObject& view = GameObject::Create("Camera");
    Camera& camera = view.AddComponent<Camera>({.orthographicSize = 5});
    const int layer = LayerMask::NameToLayer("Enemy");
    auto target = [&](Vector3 at) -> DamageRecorder& {
        GameObject& o = GameObject::Create("Target", {.layer = layer});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.2f});
        return o.AddComponent<DamageRecorder>();
    };
    DamageRecorder& near = target({2, 0, 0});
    DamageRecorder& offScreen = target({30, 0, 0});
    // With an orthographic size of 5 this centre lies exactly on the upper edge. Its collider
    // reaches down to 4.8, inside the view, but the position is what counts.
    DamageRecorder& edge = target({0, 5, 0});
    rt.Step(1);

    auto& bomb = Spawn<ItemBomb>({0, 0, 0});
    // The mask is built from the layer index, and the camera is passed in to decide what is on
    // screen.
    ItemBomb::Blast(bomb, {0, 0, 0}, 1u << layer, &camera);
    EXPECT_FLOAT_EQ(near.taken, 1500.0f);
    EXPECT_FLOAT_EQ(offScreen.taken, 0.0f);
    EXPECT_FLOAT_EQ(edge.taken, 0.0f) << "strictly inside the view";
}

TEST_F(PickupsTest, ATalentBoxOpensTheWheelAndShieldsTheHeroForTwoSeconds) {
    auto& box = Spawn<TalentSpinBox>({1, 0, 0});
    Damager hit{.damage = 1};
    box.TakeDamage(&hit);
    EXPECT_TRUE(Open("BoardTalentSpin"));
    // The shield is up as soon as the box is hit, without a frame in between.
    EXPECT_TRUE(shield->IsShield());
    EXPECT_FALSE(box.gameObject().activeSelf());
    controller->CloseBoard("BoardTalentSpin");
    // 122 frames: two seconds at 60 a second, and two more to get past the end.
    rt.Step(2 * 60 + 2);
    EXPECT_FALSE(shield->IsShield());
}

}  // namespace
