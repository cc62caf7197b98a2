/*
 * Drives the talent wheel through the boards fixture: a test gives the stage its talents, sets
 * what the run holds, opens the board and calls Setup, which draws the grants. The drawn grants
 * sit in the wheel's talents list, and the spins, the detail board and the run's levels are then
 * compared with it. Skip, or the last spin, leads to the detail board, and the pause value shows
 * whether play has resumed. Setup already raises the run's levels, so held talents must be set
 * before it and set again for another draw.
 */
#include <algorithm>

#include "battle/autoplay/BoardAnswers.h"
#include "battle/boards/Spin.h"
#include "battle/boards/SpinTalentItem.h"
#include "battle/boards/talent/TalentBoardsFixture.h"
#include "engine/time/Random.h"
#include "engine/ui/UiDriver.h"

namespace talenttest {
namespace {

using Grants = std::vector<std::pair<TalentID, int>>;

class TalentWheelTest : public TalentBoardsFixture {
protected:
    BoardTalentSpin& OpenWheel() {
        return *controller->OpenAndReturnBoard("BoardTalentSpin")->GetComponent<BoardTalentSpin>();
    }
    // A set hides repeats and order, so a talent that sits on several slots counts once and only
    // the choice of talents is compared.
    static std::set<TalentID> OnWheel(const BoardTalentSpin& wheel) {
        std::set<TalentID> out;
        for (const auto& item : wheel.items) out.insert(item->talentID);
        return out;
    }
    static std::set<TalentID> Ids(const std::vector<TalentDatabase*>& tables) {
        std::set<TalentID> out;
        for (const TalentDatabase* t : tables) out.insert(t->talentID);
        return out;
    }
    // Looks the board up afresh on each call; the tests call it only after the wheel has given way
    // to the detail.
    BoardTalentDetail& Detail() {
        return *Board_UIs::Instance->GetBoard("BoardTalentDetail")->GetComponent<BoardTalentDetail>();
    }
};

TEST_F(TalentWheelTest, TheWheelIsFilledFromWhatTheStageAllowsAndRaisesWhatTheRunHolds) {
    struct Case {
        const char* name;
        std::map<TalentID, int> held;
        std::set<TalentID> wheel;
    };
    // Level 6 is the top. The axe, entered with a 3 while the stage is 2, is missing from every
    // expected set. The one-time heal appears in an empty run, drops out while a held talent can
    // still rise, and is what remains when none can.
    const std::vector<Case> cases = {
        {"an empty run: every talent of the stage, other heroes' and one-time ones too",
         {},
         {TalentID::magnetic, TalentID::sawBlade, TalentID::andorAttack, TalentID::heal}},
        {"a run with talents: those it holds below the top", {{TalentID::magnetic, 2}, {TalentID::sawBlade, 6}},
         {TalentID::magnetic}},
        {"every held talent at the top: the one-time talents", {{TalentID::magnetic, 6}, {TalentID::sawBlade, 6}},
         {TalentID::heal}},
    };
    GameSetup::stageSelected = 2;
    Play({{TalentID::magnetic},
          {TalentID::sawBlade},
          {TalentID::axe, false, HeroID::none, 3},
          {TalentID::andorAttack, false, HeroID::hero2},
          {TalentID::heal, true}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole map, which also drops the levels the previous round's Setup granted.
        run->talentIDs = c.held;
        BoardTalentSpin& wheel = OpenWheel();
        // The pool is read before Setup, because the grants change the levels it is chosen from.
        EXPECT_EQ(Ids(wheel.Pool()), c.wheel);
        wheel.Setup();
        EXPECT_EQ(OnWheel(wheel), c.wheel);
        wheel.Skip();
        Detail().Close();
        EXPECT_EQ(Pause(), 1.0f);
    }
}

// Five grants and the talent at level 5 on two of the slots drawn: the first raises it to the
// top, the second grants nothing.
TEST_F(TalentWheelTest, ATalentToppedByAnEarlierSlotGrantsNothingAndIsNotSpunTo) {
    Play({{TalentID::magnetic}, {TalentID::sawBlade}, {TalentID::oilBottle}, {TalentID::lightning}, {TalentID::magnet}});
    // The other four start at level 1, so even five raises only bring one of them to 6. Only
    // magnetic, at 5, can be drawn once too often.
    const std::map<TalentID, int> held = {{TalentID::magnetic, 5}, {TalentID::sawBlade, 1}, {TalentID::oilBottle, 1},
                                          {TalentID::lightning, 1}, {TalentID::magnet, 1}};
    BoardTalentSpin* wheel = nullptr;
    // The draw is random, so seeds are tried until one gives four grants: five slots less the one
    // that found magnetic already at 6. Each miss is skipped and closed, and the pointer cleared,
    // so a null after the loop means that no seed fitted.
    for (std::uint64_t seed = 1; seed < 2000; ++seed) {
        run->talentIDs = held;
        engine::Random::InitState(seed);
        wheel = &OpenWheel();
        wheel->Setup();
        if (wheel->talents.size() == 4) break;
        wheel->Skip();
        Detail().Close();
        wheel = nullptr;
    }
    ASSERT_NE(wheel, nullptr) << "no seed drew five slots with the topped talent twice";
    EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::magnetic), 6);
    EXPECT_EQ(std::count_if(wheel->talents.begin(), wheel->talents.end(),
                            [](const auto& g) { return g.first == TalentID::magnetic; }),
              1);

    // The spin and the wheel's lists are read even after the board has closed, so closing must not
    // destroy them.
    Spin& spin = *wheel->spin;
    int pointer = -1;
    spin.onSpin.AddListener([&pointer](int angle) { pointer = angle; });
    std::vector<int> stops;
    bool was = spin.spining;
    for (int frame = 0; frame < 4000 && Open("BoardTalentSpin"); ++frame) {
        rt.Step();
        // A spin ends on the frame where spining falls from true to false, and the last angle
        // reported by then is its stop. The frame limit keeps a wheel that never finishes from
        // hanging the test.
        if (was && !spin.spining) stops.push_back(pointer);
        was = spin.spining;
    }
    ASSERT_TRUE(Open("BoardTalentDetail"));
    ASSERT_EQ(stops.size(), 4u);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const TalentID granted = wheel->talents[i].first;
        // The talent may sit on several slots, so stopping on one of them is enough. The slot's
        // angle is cut to an int, as the listener receives whole angles.
        const bool onASlotOfIt = std::any_of(wheel->items.begin(), wheel->items.end(), [&](const auto& item) {
            return item->talentID == granted && static_cast<int>(item->angle) == stops[i];
        });
        EXPECT_TRUE(onASlotOfIt) << "spin " << i << " stopped at " << stops[i];
    }
    EXPECT_EQ(Pause(), 0.0f);
}

TEST_F(TalentWheelTest, SkippingCutsTheShowButKeepsEveryGrantAndTheDetailShowsTheLevelsReached) {
    struct Case {
        const char* name;
        std::map<TalentID, int> held;
    };
    Play({{TalentID::magnetic}, {TalentID::sawBlade}, {TalentID::axe}, {TalentID::heal, true}});
    // With all three raisable talents at 6 only heal is left, so the second case draws one-time
    // talents alone.
    for (const Case& c : {Case{"talents to raise", {}},
                          Case{"one-time talents, described by their first level",
                               {{TalentID::magnetic, 6}, {TalentID::sawBlade, 6}, {TalentID::axe, 6}}}}) {
        SCOPED_TRACE(c.name);
        run->talentIDs = c.held;
        BoardTalentSpin& wheel = OpenWheel();
        wheel.Setup();
        const Grants granted = wheel.talents;
        ASSERT_FALSE(granted.empty());
        // The automatic player skips, then closes the detail once it has shown everything.
        EXPECT_TRUE(BoardAnswers::AnswerTop());
        EXPECT_FALSE(Open("BoardTalentSpin"));
        ASSERT_TRUE(Open("BoardTalentDetail"));
        for (const auto& [id, level] : granted) {
            // The same talent can be granted twice, say at levels 1 and 2. The run then holds 2,
            // so the earlier grant is only a lower bound.
            if (!ResourcesData::GetTalentDatabase(id)->consume) EXPECT_GE(GamePlay_Data::GetLevelTalent(id), level);
        }
        EXPECT_FALSE(BoardAnswers::AnswerTop()) << "closed while still revealing";
        rt.StepUntil([this] { return !Detail().revealing(); }, 600);
        ASSERT_EQ(Detail().items.objs.size(), granted.size());
        for (std::size_t i = 0; i < granted.size(); ++i) {
            const std::string shown = CellDescribe(Detail().items.objs[i]);
            // Each cell shows the level of its own grant, in the order granted, not the level the
            // run ended on.
            EXPECT_EQ(shown, Describe(granted[i].first, granted[i].second));
            EXPECT_EQ(shown.find("Have no key"), std::string::npos);
        }
        EXPECT_TRUE(BoardAnswers::AnswerTop());
        EXPECT_FALSE(Open("BoardTalentDetail"));
        EXPECT_EQ(Pause(), 1.0f);
    }
}

TEST_F(TalentWheelTest, WithNothingToGrantTheWheelClosesAndPlayGoesOn) {
    Play({{TalentID::magnetic}, {TalentID::axe}});
    // Both talents are at the top and the stage has no one-time talent to fall back on, so Setup
    // has nothing to draw and must close the board itself.
    run->talentIDs = {{TalentID::magnetic, 6}, {TalentID::axe, 6}};
    OpenWheel().Setup();
    EXPECT_FALSE(Open("BoardTalentSpin"));
    EXPECT_FALSE(Open("BoardTalentDetail"));
    EXPECT_EQ(Pause(), 1.0f);
    EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::axe), 6);
}

}  // namespace
}  // namespace talenttest
