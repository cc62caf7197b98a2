/*
 * Tests the talent offer from the deal to the moment play resumes: which talents may appear, how
 * often, what a pick changes and what Continue does. Each test loads the scene through Play(),
 * often sets the held talents directly on the run, opens the offer and then clicks slots or asks
 * the automatic player. Three rules recur: six levels are a talent's top, six held talents fill
 * the row, and Continue becomes available only after a pick.
 */
#include <algorithm>

#include "battle/autoplay/BoardAnswers.h"
#include "battle/boards/TalentStar.h"
#include "battle/boards/talent/TalentBoardsFixture.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioPackClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/time/Random.h"
#include "engine/ui/UiDriver.h"

namespace talenttest {
namespace {

constexpr const char* kSlots = "Canvas/Boards/BoardSelectTalent/";

// Ten talents open to every hero, two of them one-time.
const std::vector<TalentRow> kTables = {
    {TalentID::magnetic}, {TalentID::sawBlade}, {TalentID::oilBottle}, {TalentID::lightning},
    {TalentID::magnet},   {TalentID::axe},      {TalentID::bracer},    {TalentID::mines},
    {TalentID::heal, true}, {TalentID::cannon, true},
};

class TalentOfferTest : public TalentBoardsFixture {};

TEST_F(TalentOfferTest, AFullRunIsOfferedOnlyWhatItCanStillTake) {
    struct Case {
        const char* name;
        std::map<TalentID, int> held;
        std::set<TalentID> allowed;
        std::size_t shown;
    };
    // In both cases six talents are held, so bracer and mines can no longer join. With all six at
    // level 6 only the two one-time talents remain, and two slots show. In the second case four
    // held talents are below 6, which fills three slots and leaves the one-time talents out.
    const std::vector<Case> cases = {
        {"every held talent at the top: the one-time talents",
         {{TalentID::magnetic, 6}, {TalentID::sawBlade, 6}, {TalentID::oilBottle, 6}, {TalentID::lightning, 6},
          {TalentID::magnet, 6}, {TalentID::axe, 6}},
         {TalentID::heal, TalentID::cannon},
         2},
        {"a full row: the held talents below the top",
         {{TalentID::magnetic, 6}, {TalentID::sawBlade, 2}, {TalentID::oilBottle, 1}, {TalentID::lightning, 5},
          {TalentID::magnet, 6}, {TalentID::axe, 3}},
         {TalentID::sawBlade, TalentID::oilBottle, TalentID::lightning, TalentID::axe},
         3},
    };
    Play(kTables);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces what the run holds outright, without going through picks.
        run->talentIDs = c.held;
        // The deal is random, so one draw could hide a wrong candidate; twenty make a slip likely
        // to show.
        for (int deal = 0; deal < 20; ++deal) {
            BoardSelectTalent& offer = OpenOffer();
            const std::vector<TalentID> dealt = Dealt(offer);
            EXPECT_EQ(dealt.size(), c.shown);
            for (TalentID id : dealt) EXPECT_TRUE(c.allowed.count(id)) << ToName(id);
            // A set drops repeats, so equal sizes mean that no talent was dealt twice.
            EXPECT_EQ(std::set<TalentID>(dealt.begin(), dealt.end()).size(), dealt.size()) << "a talent twice";
            // Closed without a pick, so the held talents stay as they were for the next deal.
            controller->CloseBoard("BoardSelectTalent");
        }
    }
}

TEST_F(TalentOfferTest, MagneticIsFavouredEarlyInNormalStagesAndNeverFromStageSeven) {
    struct Case {
        int stage;
        // Its bonus, then a fair share of the other draws among the ten.
        double expected;
    };
    // Eight talents are in play, so a fair share is 1/8. Stage 1 gives 0.30 + 0.70 / 8 = 0.3875,
    // stage 2 gives 0.25 + 0.75 / 8 = 0.34375, and stage 7 just 0.125.
    const std::vector<Case> cases = {{1, 0.30 + 0.70 / 8}, {2, 0.25 + 0.75 / 8}, {7, 1.0 / 8}};
    Play({{TalentID::magnetic}, {TalentID::sawBlade}, {TalentID::oilBottle}, {TalentID::lightning},
          {TalentID::magnet}, {TalentID::axe}, {TalentID::bracer}, {TalentID::mines}});
    BoardSelectTalent& offer = OpenOffer();
    for (const Case& c : cases) {
        // Changed while the offer is open: Setup() below deals anew each time and must go by the
        // stage of that moment.
        GameSetup::stageSelected = c.stage;
        // A fixed seed makes the counts the same from run to run, so the test cannot fail by
        // chance now and then.
        engine::Random::InitState(7);
        // With 2500 deals the share strays by about 0.01 (one standard deviation at 0.39), so the
        // tolerance of 0.03 leaves roughly three of them.
        constexpr int kDeals = 2500;
        int first = 0;
        for (int deal = 0; deal < kDeals; ++deal) {
            offer.Setup();
            // Counts the first slot only; the comparison adds 1 or 0.
            first += offer.GetElement(0)->talentID == TalentID::magnetic;
        }
        EXPECT_NEAR(static_cast<double>(first) / kDeals, c.expected, 0.03) << "stage " << c.stage;
    }
}

TEST_F(TalentOfferTest, TheTopLevelLightsTheLastStarWithItsOwnSound) {
    // The clip has its own name, different from the pack's key, so the log of plays can be
    // searched for exactly this sound.
    const engine::AudioClip& clip =
        engine::AudioClips::Register({.name = "test_star_super", .length = 0.6f, .file = {}});
    engine::Resources::Add("star_super", AudioPackClip{.name = "star_super", .audioClip = &clip, .loop = false});
    // Created once the pack is in Resources, so the sound can be found when the star lights.
    AudioManager::CreateInstance();
    struct Case {
        int from;
        bool super;
    };
    // With a single talent in the tables, Slot1 can hold nothing but the axe.
    Play({{TalentID::axe}});
    // A pick from 4 leads to 5 and must stay without the special sound; a pick from 5 reaches the
    // top level 6 and must play it.
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.from);
        run->talentIDs = {{TalentID::axe, c.from}};
        // The log of plays keeps growing over both cases, so its length before the pick marks
        // where the new entries begin.
        const auto before = engine::AudioSystem::Get().plays().size();
        OpenOffer();
        ASSERT_TRUE(engine::ui::Click(std::string(kSlots) + "Slot1/ButtonSelect").clicked());
        EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::axe), c.from + 1);
        const auto& plays = engine::AudioSystem::Get().plays();
        const bool super = std::any_of(plays.begin() + static_cast<std::ptrdiff_t>(before), plays.end(),
                                       [](const auto& r) { return r.clip == "test_star_super"; });
        EXPECT_EQ(super, c.super);
        // Stars are numbered from 1, so a pick from level 5 lights Star6.
        const std::string star = std::string(kSlots) + "Slot1/Stars/Star" + std::to_string(c.from + 1);
        EXPECT_TRUE(engine::ui::Find(star)->activeSelf());
        ASSERT_TRUE(engine::ui::Click(std::string(kSlots) + "ButtonContinue").clicked());
        rt.Step(10);
    }
}

TEST_F(TalentOfferTest, ASecondTalentByVideoLeavesNoButtonsAndContinueResumesPlay) {
    Play(kTables);
    BoardSelectTalent& offer = OpenOffer();
    // Asks for activity in the whole hierarchy, so a button inside a hidden parent counts as
    // hidden, and so does one that does not exist.
    auto shown = [](const std::string& path) {
        engine::GameObject* o = engine::ui::Find(std::string(kSlots) + path);
        return o && o->activeInHierarchy();
    };
    EXPECT_TRUE(shown("ButtonRerollAds"));
    EXPECT_TRUE(shown("ButtonRerollCrystal"));
    EXPECT_FALSE(shown("ButtonContinue"));
    EXPECT_EQ(engine::ui::TextOf(std::string(kSlots) + "ButtonRerollCrystal").visible.find("100") != std::string::npos,
              true);

    const TalentID first = offer.GetElement(0)->talentID;
    // Nothing is held yet, so the slot must describe level 1.
    EXPECT_EQ(engine::ui::TextOf(std::string(kSlots) + "Slot1/Describe").raw, Describe(first, 1));
    // The comparison above takes both sides from the same texts, so a missing one would match
    // itself; this catches the placeholder shown for it.
    EXPECT_EQ(engine::ui::TextOf(std::string(kSlots) + "Slot1/Describe").raw.find("Have no key"), std::string::npos);
    ASSERT_TRUE(engine::ui::Click(std::string(kSlots) + "Slot1/ButtonSelect").clicked());
    // After the first pick the deal is fixed: rerolling goes, Continue appears, and the other two
    // slots can be had only by video.
    EXPECT_FALSE(shown("ButtonRerollAds"));
    EXPECT_TRUE(shown("ButtonContinue"));
    for (const char* slot : {"Slot2", "Slot3"}) {
        EXPECT_TRUE(shown(std::string(slot) + "/ButtonWatchVideo")) << slot;
        EXPECT_FALSE(shown(std::string(slot) + "/ButtonSelect")) << slot;
    }

    // What the video's reward does.
    TalentElement& second = *offer.GetElement(1);
    // Selects directly, so the test needs no video to play.
    second.Select();
    EXPECT_EQ(offer.itemsSelected.size(), 2u);
    std::vector<int> states;
    for (int i = 0; i < 3; ++i) states.push_back(offer.GetElement(i)->state());
    // The two taken slots end in the same state, and the one left over in another that offers no
    // button at all.
    EXPECT_EQ(states, (std::vector<int>{1, 1, 3}));
    for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
        EXPECT_FALSE(shown(std::string(slot) + "/ButtonWatchVideo")) << slot;
        EXPECT_FALSE(shown(std::string(slot) + "/ButtonSelect")) << slot;
    }
    // A second pick does not resume play by itself; that waits for Continue.
    EXPECT_EQ(Pause(), 0.0f);
    ASSERT_TRUE(engine::ui::Click(std::string(kSlots) + "ButtonContinue").clicked());
    EXPECT_FALSE(Open("BoardSelectTalent"));
    EXPECT_EQ(Pause(), 1.0f);
}

TEST_F(TalentOfferTest, ContinueHealsByTheUpgradeThatHealsOnAPick) {
    struct Case {
        float upgrade;
        float hp;
    };
    // An upgrade of 10 heals 10 percent of the maximum 1000, taking 500 to 600; an upgrade of 0
    // leaves the health at 500.
    for (const Case c : {Case{10.0f, 600.0f}, Case{0.0f, 500.0f}}) {
        SCOPED_TRACE(c.upgrade);
        // Comes before Play(), so the upgrade is already bought when the scene starts.
        Upgrade(GeneralUpgradeID::healOnSelectTalent, c.upgrade);
        Play(kTables);
        OpenOffer();
        ASSERT_TRUE(engine::ui::Click(std::string(kSlots) + "Slot1/ButtonSelect").clicked());
        ASSERT_TRUE(engine::ui::Click(std::string(kSlots) + "ButtonContinue").clicked());
        EXPECT_FLOAT_EQ(heroData->hp, c.hp);
        // Upgrade() and Play() only add to these lists. Left as they are, the second round would
        // have two upgrades with the same ID, the old 10 among them, and each talent twice.
        registry.generalUpgradeDatabases.clear();
        tables.clear();
        registry.talentDatabases.clear();
    }
}

TEST_F(TalentOfferTest, WithNothingLeftToDealTheOfferClosesAndPlayGoesOn) {
    Play({{TalentID::magnetic}, {TalentID::axe}});
    // Both talents are at the top and there is no one-time talent to fall back on, so the deal is
    // empty and the offer has to close itself or play would stay paused.
    run->talentIDs = {{TalentID::magnetic, 6}, {TalentID::axe, 6}};
    OpenOffer();
    EXPECT_FALSE(Open("BoardSelectTalent"));
    EXPECT_EQ(Pause(), 1.0f);
}

TEST_F(TalentOfferTest, TheAutomaticPlayerTakesTheFirstTalentThenContinues) {
    Play(kTables);
    BoardSelectTalent& offer = OpenOffer();
    // Noted before the answer, since the pick changes the offer.
    const TalentID first = offer.GetElement(0)->talentID;
    EXPECT_TRUE(BoardAnswers::AnswerTop());
    // An ordinary talent goes to level 1. A one-time talent is used up and stays at level 0, so 1
    // is added for it and both kinds must give 1.
    EXPECT_EQ(GamePlay_Data::GetLevelTalent(first) + (ResourcesData::GetTalentDatabase(first)->consume ? 1 : 0), 1);
    // The first answer only picks; it takes a second one to press Continue and close the offer.
    EXPECT_TRUE(BoardAnswers::AnswerTop());
    EXPECT_FALSE(Open("BoardSelectTalent"));
}

}  // namespace
}  // namespace talenttest
