/*
 * Checks the board where helpers are seated around the main hero, and separately the layout that
 * places children on a circle. OpenTeam has to run before Seat, Seated or any tap on the board,
 * and Seat goes through the picker that a slot opens. The team is stored per main hero as pairs of
 * hero and slot, which the tests compare with the figures on the ring. The layout test builds a
 * small runtime of its own and uses no menu.
 */
#include "../support/MenuFixture.h"

#include "engine/text/Format.h"
#include "menu/heroes/CircleLayoutGroup.h"
#include "menu/heroes/TabHeroes.h"

namespace menutest {
namespace {

constexpr const char* kBoard = "Canvas/Boards/BoardHeroTeam";
constexpr const char* kPicker = "Canvas/Boards/BoardHeroTeam/PopupSelectHeroTeam/Panel";

class HeroTeamTest : public MenuFixture {
protected:
    // The team button shows only while the remote switch is on; the tab reads it when made.
    void OpenTeam() {
        OpenMenu();
        auto* tab = engine::ui::Find("Canvas/Tabs/TabHeroes")->GetComponent<TabHeroes>();
        // The tab already exists at this point, so OnBegin is run again after setting the flag to
        // make the button appear.
        tab->enabledHeroTeam = true;
        tab->OnBegin();
        Tap("Canvas/Tabs/TabHeroes/PageHeroes/ButtonTeamMatch");
        ASSERT_EQ(engine::ui::OpenBoards("Canvas/Boards"), std::vector<std::string>{"BoardHeroTeam"});
    }
    // Slots count from 1. The first tap opens the picker for that slot, and the second chooses the
    // cell named after the hero.
    void Seat(int slot, const char* hero) {
        Tap(std::string(kBoard) + "/Panel/Ring/Slots/Slot" + std::to_string(slot));
        Tap(std::string(kPicker) + "/Content/" + hero);
    }
    static std::vector<HeroTeamStruct> Team() { return GameDatas::GetHeroesTeam(HeroID::hero1); }
    // A slot may lack its Figure object or have one without children; both count as empty.
    bool Seated(int slot) {
        engine::GameObject* figure = engine::ui::Find(std::string(kBoard) + "/Panel/Ring/Slots/Slot" + std::to_string(slot) + "/Figure");
        return figure && figure->transform().childCount() > 0;
    }
};

TEST_F(HeroTeamTest, AHeroMovesBetweenSlotsAndAReplacedHeroLeaves) {
    for (HeroID id : {HeroID::hero3, HeroID::hero4}) Hero(id).unlockAwake = true;
    OpenTeam();
    Seat(1, "hero3");
    EXPECT_FALSE(Shown(kPicker));
    EXPECT_EQ(Team(), (std::vector<HeroTeamStruct>{{HeroID::hero3, 1}}));
    EXPECT_TRUE(Seated(1));
    // Seating a hero who is already in the team moves it: its entry changes from slot 1 to slot 2
    // and no second entry appears.
    Seat(2, "hero3");
    EXPECT_EQ(Team(), (std::vector<HeroTeamStruct>{{HeroID::hero3, 2}}));
    EXPECT_FALSE(Seated(1));
    EXPECT_TRUE(Seated(2));
    // In the picker, a hero already in the team is marked.
    Tap(std::string(kBoard) + "/Panel/Ring/Slots/Slot2");
    EXPECT_TRUE(Shown(std::string(kPicker) + "/Content/hero3/InTeam"));
    EXPECT_FALSE(Shown(std::string(kPicker) + "/Content/hero4/InTeam"));
    // Slot 2 is taken by hero3, so choosing hero4 puts hero3 out of the team and not into another
    // slot.
    Tap(std::string(kPicker) + "/Content/hero4");
    EXPECT_EQ(Team(), (std::vector<HeroTeamStruct>{{HeroID::hero4, 2}}));
    // The team is the main hero's own.
    EXPECT_TRUE(GameDatas::GetHeroesTeam(HeroID::hero3).empty());
    Tap(std::string(kBoard) + "/Panel/ButtonRemove2");
    EXPECT_TRUE(Team().empty());
    EXPECT_FALSE(Seated(2));
}

TEST_F(HeroTeamTest, WithOnlyTheMainHeroThePickerSaysSo) {
    OpenTeam();
    Tap(std::string(kBoard) + "/Panel/Ring/Slots/Slot1");
    EXPECT_TRUE(Shown(std::string(kPicker) + "/Notice"));
    EXPECT_EQ(engine::ui::Find(std::string(kPicker) + "/Content")->transform().childCount(), 0);
    // Locked heroes and the summoned allies' table, which the content keeps locked, are never offered.
    Hero(HeroID::hero3).unlockAwake = true;
    // The open picker was filled while hero3 was still locked. Closing it and tapping the slot
    // again fills it anew.
    Tap(std::string(kPicker) + "/ButtonClose");
    Tap(std::string(kBoard) + "/Panel/Ring/Slots/Slot1");
    EXPECT_FALSE(Shown(std::string(kPicker) + "/Notice"));
    std::vector<std::string> offered;
    for (engine::Transform* cell : engine::ui::Find(std::string(kPicker) + "/Content")->transform().children()) {
        // Inactive cells are left out, so the list holds just what a player can see.
        if (cell->gameObject().activeSelf()) offered.push_back(cell->gameObject().name);
    }
    EXPECT_EQ(offered, std::vector<std::string>{"hero3"});
}

TEST_F(HeroTeamTest, TheBonusLineCountsFivePerMember) {
    for (HeroID id : {HeroID::hero2, HeroID::hero3, HeroID::hero4}) Hero(id).unlockAwake = true;
    OpenTeam();
    for (const auto& [slot, hero] : {std::pair{1, "hero2"}, {2, "hero3"}, {3, "hero4"}}) Seat(slot, hero);
    // Three members at five each make 15, and an empty team after the reset makes 0.
    EXPECT_EQ(Text(std::string(kBoard) + "/Panel/Bonus"), engine::Format(Say("notice_hero_team_ability"), 15));
    Tap(std::string(kBoard) + "/Panel/ButtonReset");
    EXPECT_TRUE(Team().empty());
    EXPECT_EQ(Text(std::string(kBoard) + "/Panel/Bonus"), engine::Format(Say("notice_hero_team_ability"), 0));
}

TEST(CircleLayoutGroupTest, ChildrenSitEvenlyOnTheCircle) {
    // The runtime is declared before the objects are made, and its steps are what run the layout.
    engine::Runtime rt{{.headless = true}};
    engine::GameObject& root = engine::GameObject::Create("Circle");
    for (int i = 0; i < 4; ++i) engine::GameObject::Create("Child", {.parent = &root.transform()});
    auto& circle = root.AddComponent<CircleLayoutGroup>();
    rt.Step(1);
    // Four children sit 360 / 4 = 90 degrees apart, counterclockwise from the positive x axis.
    // Nothing is set on the component yet, so radius 100 and offset 0 are its defaults.
    const engine::Vector3 expected[] = {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}, {0, -100, 0}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 p = root.transform().GetChild(i).localPosition();
        // The tolerance absorbs the rounding of sine and cosine, which do not give an exact 0 at
        // every right angle.
        EXPECT_NEAR(p.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(p.y, expected[i].y, 1e-3) << i;
    }
    circle.offsetAngle = 90;
    circle.radius = 50;
    // The new values show after another step. Child 0 now sits at 90 degrees on radius 50, so x =
    // 0 and y = 50.
    rt.Step(1);
    EXPECT_NEAR(root.transform().GetChild(0).localPosition().y, 50, 1e-3);
    EXPECT_NEAR(root.transform().GetChild(0).localPosition().x, 0, 1e-3);
}

}  // namespace
}  // namespace menutest
