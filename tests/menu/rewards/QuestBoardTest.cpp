/*
 * Drives the quest board from the player's side: counters are set through QuestValue, claim
 * buttons are tapped by scene path, and then balances, claim states and row order are read back.
 * The quests have to be added before Open, which hands them to the registry the menu is built
 * over. The row helpers look only at active rows that hold a quest, so a hidden row counts as
 * absent.
 */
#include "RewardFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/quests/BoardQuest.h"
#include "menu/quests/QuestItem.h"
#include "menu/quests/QuestValue.h"
#include "menu/shell/GameMenu_Controller.h"

namespace menutest {
namespace {

class QuestBoardTest : public RewardFixture {
protected:
    // The shown rows of a tab, top to bottom, as the quests' names.
    std::vector<std::string> Rows(const char* tab) {
        std::vector<std::string> names;
        engine::GameObject* content = engine::ui::Find(std::string("Canvas/Boards/BoardQuest/Panel/") + tab + "/List/Content");
        // An absent tab gives an empty list, so the caller's comparison fails with a readable
        // message instead of a null access.
        if (!content) return names;
        for (engine::Transform* child : content->transform().children()) {
            auto* row = child->gameObject().GetComponent<QuestItem>();
            if (row && child->gameObject().activeSelf() && row->questData) names.push_back(row->questData->name);
        }
        return names;
    }
    // Finds one shown row by its quest's name. With no match it throws, as there is no row to
    // return a reference to; the tab itself must exist.
    QuestItem& Row(const char* tab, const std::string& name) {
        engine::GameObject* content = engine::ui::Find(std::string("Canvas/Boards/BoardQuest/Panel/") + tab + "/List/Content");
        for (engine::Transform* child : content->transform().children()) {
            auto* row = child->gameObject().GetComponent<QuestItem>();
            if (row && row->questData && row->questData->name == name && child->gameObject().activeSelf()) return *row;
        }
        throw std::logic_error("no row " + name);
    }
    // Walks up to the root and puts each name in front, giving
    // Canvas/Boards/BoardQuest/Panel/daily/List/Content/ and then the row object's own name, which
    // need not be the quest's. The slash is added only once the path holds something, so none
    // trails.
    static std::string PathOf(QuestItem& row) {
        std::string path;
        for (engine::Transform* t = &row.transform(); t; t = t->parent()) path = t->gameObject().name + (path.empty() ? "" : "/") + path;
        return path;
    }
    void Press(QuestItem& row, const char* button) { Tap(PathOf(row) + "/" + button); }
};

TEST_F(QuestBoardTest, AtLocalMidnightDailyQuestsStartOverAcrossADaylightSavingChange) {
    // The clocks go forward in the night of 29 to 30 March: that day has 23 hours.
    Zone("Europe/Paris");
    SetLocal(2025, 3, 29, 22, 0);
    auto& login = AddQuest<QuestLoginData>("Login", QuestType::daily, 1, {Gems(20)});
    auto& kills = AddQuest<QuestKillEnemiesData>("Kills", QuestType::daily, 100, {Gold(500)});
    // Not tapped below: it must still be claimable after the other two are claimed.
    auto& hero = AddQuest<QuestOwnHeroData>("Heroes", QuestType::daily, 1, {Gold(7)});
    // Only the display is capped. The counter itself still reads 150 a minute before midnight,
    // while the row says 100/100.
    QuestValue::SetCountKillEnemies(150);
    Open();
    OpenBoard("BoardQuest");
    EXPECT_EQ(login.dateTimeTarget(), engine::DateTime(2025, 3, 30, 0, 0, 0, engine::DateTimeKind::Local));
    // Over the target the row says the target, with a full bar.
    EXPECT_EQ(Row("daily", "Kills").progressText->text(), "100/100");
    EXPECT_FLOAT_EQ(Row("daily", "Kills").progress->value(), 1.0f);
    Press(Row("daily", "Login"), "ButtonClaim");
    Press(Row("daily", "Kills"), "ButtonClaim");
    EXPECT_EQ(GameDatas::Gem(), 20);
    EXPECT_EQ(GameDatas::Gold(), 500);
    EXPECT_TRUE(login.claimed() && kills.claimed() && hero.canClaim());
    // A reset puts the login counter at 1, which it already holds here, so it is moved to 5 to
    // make the reset visible.
    QuestValue::SetCountLogin(5);

    for (const auto& [what, hour, minute, reset] :
         std::vector<std::tuple<const char*, int, int, bool>>{{"before midnight", 23, 59, false}, {"after", 0, 1, true}}) {
        // Hour 0 belongs to the next day: 0:01 falls on 30 March, 23:59 on 29 March.
        SetLocal(2025, 3, hour == 0 ? 30 : 29, hour, minute);
        // The reset happens inside CheckQuest, called here directly. The casts give the list one
        // element type.
        for (QuestData* quest : {static_cast<QuestData*>(&login), static_cast<QuestData*>(&kills)}) quest->CheckQuest();
        EXPECT_EQ(login.claimed(), !reset) << what;
        EXPECT_EQ(QuestValue::countKillEnemies(), reset ? 0 : 150) << what;
        EXPECT_EQ(QuestValue::countLogin(), reset ? 1 : 5) << what;
    }
    // The next reset waits for the midnight after the short day.
    EXPECT_EQ(login.dateTimeTarget(), engine::DateTime(2025, 3, 31, 0, 0, 0, engine::DateTimeKind::Local));
    // After the reset login stands at 1 of 1 and can be claimed at once, while kills is back at 0
    // of 100.
    EXPECT_TRUE(login.canClaim());
    EXPECT_FALSE(kills.canClaim());
}

TEST_F(QuestBoardTest, ClaimableRowsComeFirstAndTheBoardOpensOnTheirTab) {
    // No wins are counted in this test, so this quest stays at 0 of 2: added first, it must still
    // be listed last.
    AddQuest<QuestWinStageData>("Wins", QuestType::battle, 2, {Gold(100)});
    AddQuest<QuestKillEnemiesData>("Kills", QuestType::battle, 10, {Gold(200)});
    AddQuest<QuestEarnNewStarData>("Stars", QuestType::battle, 3, {Gold(300)});
    // A use-item quest never completes: nothing counts items.
    AddQuest<QuestUseItemData>("Items", QuestType::daily, 1, {Gold(1)});
    // With 10 of 10 this becomes the only claimable quest, one short of what PopQuest needs to
    // open the board.
    QuestValue::SetCountKillEnemies(10);
    Open();
    auto& controller = *engine::ui::Find("GameMenu")->GetComponent<GameMenu_Controller>();
    controller.PopQuest();
    EXPECT_TRUE(Boards().empty()) << "one claimable quest is not enough";

    QuestValue::SetCountEarnNewStar(3);
    controller.PopQuest();
    rt.Step(2);
    EXPECT_EQ(Boards(), std::vector<std::string>{"BoardQuest"});
    EXPECT_TRUE(Shown("Canvas/Boards/BoardQuest/Panel/battle"));
    EXPECT_FALSE(Shown("Canvas/Boards/BoardQuest/Panel/daily"));
    // The two claimable quests keep the order in which they were added.
    EXPECT_EQ(Rows("battle"), (std::vector<std::string>{"Kills", "Stars", "Wins"}));
    Press(Row("battle", "Kills"), "ButtonClaim");
    // Still claimable by video: the row keeps its place.
    EXPECT_EQ(Rows("battle"), (std::vector<std::string>{"Kills", "Stars", "Wins"}));
    // The first claim swaps the plain button for the video one, so the two are not shown together.
    EXPECT_TRUE(Shown(PathOf(Row("battle", "Kills")) + "/ButtonClaimByAds"));
    EXPECT_FALSE(Shown(PathOf(Row("battle", "Kills")) + "/ButtonClaim"));

    auto& board = *engine::ui::Find("Canvas/Boards/BoardQuest")->GetComponent<BoardQuest>();
    board.SelectTab("daily");
    rt.Step(1);
    // Asserted rather than expected, because Row throws below if the quest is not listed.
    ASSERT_EQ(Rows("daily"), std::vector<std::string>{"Items"});
    EXPECT_FALSE(Row("daily", "Items").questData->canClaim());
    QuestValue::SetCountUseItem(0);
    EXPECT_EQ(Row("daily", "Items").progressText->text(), "0/1");
}

TEST_F(QuestBoardTest, TheVideoClaimRepeatsTheGiftsOnlyWhenTheVideoPays) {
    UseAds();
    auto& all = AddQuest<QuestCompleteAllData>("All", QuestType::daily, 1, {Gems(5)});
    AddQuest<QuestLoginData>("Login", QuestType::daily, 1, {Gold(100), Gems(10)});
    Open();
    OpenBoard("BoardQuest");
    Press(Row("daily", "Login"), "ButtonClaim");
    // The claim of Login is itself what the complete-all quest counts, which brings it to 1 of 1.
    EXPECT_EQ(QuestValue::countCompleteAll(), 1);
    EXPECT_TRUE(all.canClaim());

    struct Case {
        const char* what;
        bool closeEarly;
        int gold, gems;
    };
    // The plain claim has already paid 100 gold and 10 gems. Closing early adds nothing; a granted
    // video adds the same gifts again, for 200 and 20. The refused video comes first, which also
    // shows that it does not use up the offer.
    for (const Case& c : {Case{"closed early", true, 100, 10}, Case{"granted", false, 200, 20}}) {
        Provider().Switches().closeEarly = c.closeEarly;
        Press(Row("daily", "Login"), "ButtonClaimByAds");
        PlayVideo();
        EXPECT_EQ(GameDatas::Gold(), c.gold) << c.what;
        EXPECT_EQ(GameDatas::Gem(), c.gems) << c.what;
    }
    // No video to show: a notice, and the quest waits for its second claim.
    Press(Row("daily", "All"), "ButtonClaim");
    // Twice 10 gems from Login and 5 from this quest.
    EXPECT_EQ(GameDatas::Gem(), 25);
    Provider().Switches().noFill = true;
    // PlayVideo ended by waiting for another video to load, so stopping new fills is not enough:
    // the one in hand is cleared as well.
    GoogleAds::Instance->rewardedAd = false;
    Press(Row("daily", "All"), "ButtonClaimByAds");
    // PlayVideo cannot be used here, as it asserts that an offer popup is on screen.
    rt.Step(2);
    EXPECT_EQ(GameDatas::Gem(), 25);
    EXPECT_TRUE(all.canClaimByAds());
    // Only the granted video is recorded; the one closed early and the one that was not there add
    // nothing.
    EXPECT_EQ(Watched("quest"), 1);
    // Login has left the list after its second claim, while All still waits for its own.
    EXPECT_EQ(Rows("daily"), std::vector<std::string>{"All"});
    // First claims of daily quests count toward complete-all, its own among them; video claims do not.
    EXPECT_EQ(QuestValue::countCompleteAll(), 2);
}

}  // namespace
}  // namespace menutest
