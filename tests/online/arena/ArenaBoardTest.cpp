// The arena board in the menu scene as the player meets it, through the UI driver, over the game's
// own client talking to the loopback emulator: the checks when it opens, the room's list with its
// lines and arrows, the room line and countdown, the reward panel and the information board.
#include "menu/support/MenuFixture.h"
#include "online/support/ArenaTrees.h"

#include "content/audio/AudioPackSetup.h"
#include "core/audio/AudioManager.h"
#include "core/device/DeviceServices.h"
#include "core/rewards/EffectManager.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/RewardsList.h"
#include "core/tables/TableAssets.h"
#include "core/ui/Board_UIs.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Sprite.h"
#include "menu/effects/BonusEffect.h"
#include "online/arena/ArenaRankUI.h"
#include "online/arena/ArenaReward.h"
#include "online/arena/ArenaSetup.h"
#include "online/arena/BoardArena.h"
#include "online/arena/BoardRewardArena.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/user/LocalUser.h"
#include "platform/app/Reachability.h"
#include "platform/app/UrlOpener.h"
#include "platform/common/ScratchFolder.h"
#include "platform/task/Services.h"

#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace onlinetest;

constexpr const char* kBoard = "Canvas/Boards/BoardArena";
constexpr const char* kPanel = "Canvas/Boards/BoardArena/Panel";
constexpr const char* kReward = "Canvas/Boards/BoardArena/BoardRewardArena";

// `tree` (a JSON object) with more members.
std::string With(std::string tree, const std::string& members) {
    // Drops the closing brace and writes it again after the new members: {"a":1} with "b":2
    // becomes {"a":1,"b":2}. The tree must end in its brace and already hold a member, or the
    // comma would have nothing before it.
    tree.pop_back();
    return tree + "," + members + "}";
}

class ArenaBoardTest : public menutest::MenuFixture {
protected:
    ArenaBoardTest()
        : services(platform::Services::ForTests(dir.Path(), {{"db.backend", "rest"}, {"db.url", SharedServer().Url()}})),
          hooks(FreshHooks(SharedServer())) {
        DeviceServices::Bind(*services);
        FirebaseDatabaseManager::Bind(services->Database());
        // The static instance outlives a test, so it is cleared before Init to keep nothing of an
        // earlier test's database.
        FirebaseDatabaseManager::Instance = nullptr;
        LocalUser::ResetCache();
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
        FirebaseDatabaseManager::Init();
        // The countdowns in the tests are measured from this noon, so moving it changes the
        // expected times.
        clock.Set(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        // Read after the cache reset, so the id belongs to this test's store; the seeded trees
        // then use it as the player's own.
        me = LocalUser::instance().id();
        GameDatas::SetStageCurrent(5);
        content::RegisterAudioPacks();
        AudioManager::CreateInstance();
        ArenaSetup::rankCurrent = 1;
    }
    ~ArenaBoardTest() override {
        // The statics let go of the services while these still exist; the members are destroyed
        // only after this body.
        FirebaseDatabaseManager::Unbind();
        DeviceServices::Unbind();
        LocalUser::ResetCache();
        ArenaSetup::rankCurrent = 1;
    }

    // Frames until `done` holds: the emulator answers from threads of its own, so the wait is
    // bounded in time, generously for a loaded machine.
    bool Until(const std::function<bool()>& done, double seconds = 60) {
        // Measured on the machine's steady clock, because the game's clock is set by hand here and
        // says nothing about how long the emulator takes.
        const auto cap = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tried before the first step, so a state that already holds costs no
        // frame. A timeout returns false, which the caller has to assert.
        while (!done()) {
            if (std::chrono::steady_clock::now() > cap) return false;
            rt.Step(1);
            // Without the pause this loop would keep a processor busy that the emulator's threads
            // may need.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    BoardArena& Board() { return *engine::ui::Find(kBoard)->GetComponent<BoardArena>(); }
    std::string Notice() { return Text(std::string(kPanel) + "/Notice"); }
    bool PlayShown() { return Shown(std::string(kPanel) + "/ButtonPlay"); }
    // The showing has finished its requests: Play, the disconnected state, or the board gone.
    bool Settled() {
        return PlayShown() || Notice() == Say("notice_arenaDisconnected") || !Shown(kBoard) ||
               Notice() == Say("notice_summaryArena");
    }

    void OpenArena() {
        OpenMenu();
        Tap("Canvas/MenuBar/ButtonRanking");
        Tap("Canvas/Tabs/TabRanking/ButtonArena");
        // Settled looks only at the screen, so the database must be idle too, or a request could
        // still change things under the checks. A failed ASSERT leaves this helper only, not the
        // test that called it.
        ASSERT_TRUE(Until([&] { return Settled() && services->Database().Idle(); }));
        rt.Step(2);
    }

    // Entries for a room: `count` players, the best first, with the player's own at `own` (0: none).
    std::string Entries(int count, int own) {
        // The value falls by one with each place, which keeps the order fixed: Entries(3, 2) gives
        // 3599 to player 1, 3598 to the player's own id and 3597 to player 3. Places start at 1,
        // so an own of 0 matches none.
        std::string out;
        for (int place = 1; place <= count; ++place) {
            const std::string id = place == own ? me : PlayerId(place);
            out += (place > 1 ? "," : "") + Entry(id, 3600 - place, 0);
        }
        return out;
    }

    // Puts the list into words in the order of the content's children, which is the order on
    // screen. Inactive children are pooled objects not in use and are skipped. A line is named by
    // the sign of its rankPlus, a row by which of its two arrows is on.
    std::vector<std::string> ListOrder() {
        std::vector<std::string> order;
        engine::Transform* content = Board().playerItemParent.Get();
        for (engine::Transform* child : content->children()) {
            engine::GameObject& o = child->gameObject();
            if (!o.activeSelf()) continue;
            if (auto* line = o.GetComponent<ArenaBarrierItem>()) order.push_back(line->rankPlus() > 0 ? "promote" : "demote");
            else if (auto* row = o.GetComponent<ArenaPlayerItem>()) {
                const bool up = row->rankPlusObjs[0]->activeSelf(), down = row->rankPlusObjs[1]->activeSelf();
                order.push_back(up ? "up" : (down ? "down" : "-"));
            }
        }
        return order;
    }

    // A scene's fly-in service whose seeds show the gold or gem icon, one seed a flight.
    BE::BonusEffect& Effects() {
        engine::GameObject& effects = engine::GameObject::Create("Effects");
        auto& burst = effects.AddComponent<BE::BonusEffect>({.countSeed = 1, .radius = 1, .size = {1, 1}, .speedSeed = {0.1f, 0.1f}});
        // The seed is an inactive template under the same parent as its copies, so SeedsShowing
        // does not count it. With countSeed at 1, one visible seed stands for one flight.
        engine::GameObject& seed = engine::GameObject::Create("Seed", {.parent = &effects.transform(), .active = false, .rect = true});
        seed.AddComponent<engine::ui::Image>();
        burst.seedSource = seed;
        auto& manager = effects.AddComponent<EffectManager>();
        manager.goldTrans = engine::GameObject::Create("GoldCounter").transform();
        manager.gemTrans = engine::GameObject::Create("GemCounter").transform();
        manager.goldIcon = "icon_gold";
        manager.gemIcon = "icon_gem";
        return burst;
    }
    int SeedsShowing(BE::BonusEffect& burst, const char* icon) {
        int n = 0;
        for (engine::Transform* child : burst.transform().children()) {
            auto* image = child->gameObject().GetComponent<engine::ui::Image>();
            if (child->gameObject().activeSelf() && image && image->sprite() && image->sprite()->name() == icon) ++n;
        }
        return n;
    }

    platform::testing::ScratchFolder dir;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<pdbt::Hooks> hooks;
    std::string me;
};

TEST_F(ArenaBoardTest, TheRewardTablePaysByBandAndTheRulesCarryTheirNumbers) {
    // Declared before the table, which keeps plain pointers to it.
    GoldGift gold;
    ArenaReward table;
    // A rank's rewards sit at rank minus one, so two entries cover ranks 1 and 2, and the calls
    // for rank 2 below read index 1.
    table.rewardRanks.resize(2);
    int count = 1;
    // The bands get the counts 1 to 6 in order, so the count that comes back names the band that
    // was chosen.
    for (auto* band : {&table.rewardRanks[1].top1, &table.rewardRanks[1].top2, &table.rewardRanks[1].top3,
                       &table.rewardRanks[1].top4_10, &table.rewardRanks[1].top11_39, &table.rewardRanks[1].top40_50})
        band->push_back({.gift = &gold, .count = count++});
    struct Case {
        int place, count;
    };
    // Both edges of the wider bands are tried: 4 and 10, 11 and 39, 40 and 50. Place 0 is paid
    // like the first, and place 70, past the last band, still gets that band's gift.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{10, 4}, Case{11, 5},
                         Case{39, 5}, Case{40, 6}, Case{50, 6}, Case{70, 6}}) {
        SCOPED_TRACE(c.place);
        GiftList gifts = table.GetGift(2, c.place);
        ASSERT_EQ(gifts.size(), 1u);
        EXPECT_EQ(gifts[0]->count, c.count);
        // Writes into the returned gift on purpose; had it been the table's own, the check after
        // the loop would find 999.
        gifts[0]->count = 999;
    }
    EXPECT_EQ(table.rewardRanks[1].top4_10[0].count, 4) << "copies: the table stays as it is";
    EXPECT_TRUE(table.GetGift(7, 1).empty()) << "a rank the table lacks gives nothing";
    // Rewrites the counts in place, so it has to follow the checks by place. The last band goes
    // from 6 to 6 x 1.5 = 9.
    table.Caculate();
    EXPECT_EQ(table.rewardRanks[1].top40_50[0].count, 9) << "rank 2 is 1.5 times, truncated";

    const ArenaReward* content = TableAssets::Load<ArenaReward>("rewards/ArenaReward");
    ASSERT_NE(content, nullptr);

    OpenMenu();
    Board_UIs::Instance->OpenBoard("BoardInformationArena");
    rt.Step(3);
    const std::string rules = engine::ui::TextOf("Canvas/Boards/BoardInformationArena/Panel/Rules").raw;
    for (const char* number : {"<color=#FFEB04FF>50</color>", "<color=#FFEB04FF>60</color>", "<color=#00FF00FF>20</color>"})
        EXPECT_NE(rules.find(number), std::string::npos) << number << " in " << rules;
    // Every band of every rank shows what the table pays there.
    const std::string ranks = "Canvas/Boards/BoardInformationArena/Panel/Ranks/Content";
    EXPECT_EQ(Text(ranks + "/Rank4/Title/Name"), Say("rank_name_4"));
    EXPECT_EQ(Text(ranks + "/Rank4/Bands/Top11/Title"), "Top 11-39");
    EXPECT_EQ(Text(ranks + "/Rank4/Bands/Top2/Title"), "Top 2");
    // The cells are compared with the number of gifts in the loaded table, so a change of content
    // does not break the test.
    auto* cells = engine::ui::Find(ranks + "/Rank4/Bands/Top11/Rewards")->GetComponent<RewardsList>();
    EXPECT_EQ(cells->pools.size(), content->GetGift(4, 11).size());
}

TEST_F(ArenaBoardTest, TheBoardsChecksCloseItOrStopPlay) {
    // A healthy tree: an open room of rank 1 with the player second of three. The cases that
    // should fail differ from it in one point, except the switched-off arena, which has a tree of
    // its own.
    const std::string room = "\"Room0\":" + Room(1, Entries(3, 2));
    const std::string seeded = Arena(1, 0, room, Pointer(me, 1, 0));
    struct Case {
        const char* name;
        std::string tree;
        bool offline;
        bool shown;
        const char* popup;   // the popup that opens, if any
        const char* says;    // its text's key
    };
    const Case cases[] = {
        {"offline", seeded, true, false, nullptr, nullptr},
        {"an older app", With(seeded, R"("Version":{"Android":"999.0"})"), false, false, "ConfirmPopup", "notice_updateGame"},
        {"arena switched off", R"({"ArenaVer3":{"activate":false}})", false, false, "NoticePopup", "notice_maintenanceSystem"},
        {"open", seeded, false, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks->Seed(c.tree);
        // Set on each row, since the forced state would otherwise carry over from the offline case
        // to the ones after it.
        services->Net().Force(c.offline ? std::optional<bool>(false) : std::nullopt);
        OpenArena();
        EXPECT_EQ(Shown(kBoard), c.shown);
        EXPECT_EQ(Board_UIs::Instance->IsBoardOpening(BoardArena::kName), c.shown) << "off the stack too";
        // Both popups are looked at in each case, so one that opens when none or the other was
        // expected fails as well.
        for (const char* popup : {"ConfirmPopup", "NoticePopup"}) {
            const std::string path = std::string("PopupCanvas/Popups/") + popup;
            EXPECT_EQ(Shown(path), c.popup && std::string(popup) == c.popup) << popup;
            if (c.popup && std::string(popup) == c.popup) {
                // Only the start of the text is compared, because the shown one can have a value
                // filled in, such as the required version.
                EXPECT_NE(Text(path).find(Say(c.says).substr(0, 12)), std::string::npos) << Text(path);
            }
        }
        if (c.popup && std::string(c.popup) == "ConfirmPopup") {
            EXPECT_NE(Text("PopupCanvas/Popups/ConfirmPopup").find("999.0"), std::string::npos);
            Tap("PopupCanvas/Popups/ConfirmPopup/Panel/ButtonOk");
            ASSERT_FALSE(services->Urls().Opened().empty());
            EXPECT_NE(services->Urls().Opened().back().find("details?id="), std::string::npos);
        }
    }
    services->Net().Force(std::nullopt);

    // A banned player hears so at Play and stays on the board.
    hooks->Seed(With(seeded, "\"PlayerBanned\":{\"" + me + "\":true}"));
    OpenArena();
    ASSERT_TRUE(PlayShown());
    Tap(std::string(kPanel) + "/ButtonPlay");
    ASSERT_TRUE(Until([&] { return Shown("PopupCanvas/Popups/NoticePopup"); }));
    EXPECT_EQ(Text("PopupCanvas/Popups/NoticePopup"), Say("notice_banned"));
    // Half a second more, so that a change of scene set off by the tap would have shown.
    rt.Step(30);
    EXPECT_TRUE(Shown(kBoard));
    EXPECT_EQ(ActiveScene(), "GameMenu");
}

TEST_F(ArenaBoardTest, TheListDrawsLinesAndArrowsByRankAndMarksTheOwnRow) {
    struct Case {
        const char* name;
        int rank, count, own;
        std::vector<std::string> expected;
        // 0: the own row's background from place 4 on; 1 to 3: the medals.
        int ownBackground;
    };
    auto rows = [](int n, const char* mark) { return std::vector<std::string>(static_cast<std::size_t>(n), mark); };
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // With 45 entries, places 1 to 10 rise and places 41 to 45 fall, with a line after the tenth
    // and the fortieth. Rank 1 has nothing below it, so its last five stay plain. The rooms of 20
    // and 30 entries show neither lines nor arrows.
    const Case cases[] = {
        {"20 entries", 1, 20, 7, rows(20, "-"), 0},
        {"45 entries at rank 3", 3, 45, 2,
         join({rows(10, "up"), {"promote"}, rows(30, "-"), {"demote"}, rows(5, "down")}), 2},
        {"rank 10 with 30 entries", 10, 30, 7, rows(30, "-"), 0},
        {"rank 1 with 45 entries", 1, 45, 3, join({rows(10, "up"), {"promote"}, rows(35, "-")}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks->Seed(Arena(c.rank, 0, "\"Room0\":" + Room(1, Entries(c.count, c.own)), Pointer(me, c.rank, 0)));
        OpenArena();
        ASSERT_TRUE(PlayShown());
        EXPECT_EQ(ListOrder(), c.expected);
        EXPECT_EQ(ArenaSetup::rankCurrent, c.rank);
        EXPECT_FALSE(Shown(std::string(kPanel) + "/NoData"));
        // The own row and the pinned one: the frame and the place's background.
        for (ArenaPlayerItem* row : {Board().poolsPlayerItem[c.own - 1]->GetComponent<ArenaPlayerItem>(), Board().mine.Get()}) {
            EXPECT_EQ(row->rankText->text(), std::to_string(c.own));
            EXPECT_TRUE(row->borderMineObj->activeSelf());
            EXPECT_EQ(row->backgroundShown(), c.ownBackground);
            EXPECT_TRUE(row->backgrounds[static_cast<std::size_t>(c.ownBackground)]->activeSelf());
        }
        EXPECT_TRUE(Shown(std::string(kPanel) + "/Mine"));
        // Index own is the row just below the player's, so a case needs more entries than its own
        // place.
        auto* other = Board().poolsPlayerItem[c.own]->GetComponent<ArenaPlayerItem>();
        EXPECT_FALSE(other->borderMineObj->activeSelf());
        // The strip at the room's rank: the ranks up to it open, it alone at full size.
        ArenaRankSort& strip = *engine::ui::Find(std::string(kPanel) + "/RankSort")->GetComponent<ArenaRankSort>();
        ASSERT_EQ(strip.arenaRankUIs.size(), 10u);
        // The icons count from 0 and ranks from 1: at rank 3 icons 0 to 2 are open, icon 2 has
        // full size and the others half.
        for (int i = 0; i < 10; ++i) {
            ArenaRankUI& icon = *strip.arenaRankUIs[static_cast<std::size_t>(i)];
            EXPECT_EQ(icon.lockObj->activeSelf(), i >= c.rank) << i;
            EXPECT_FLOAT_EQ(icon.transform().localScale().x, i + 1 == c.rank ? 1.0f : 0.5f) << i;
        }
        // The body moves by the icon's own offset the other way, which brings that icon to the
        // middle: one at x 200 puts the body at -200.
        EXPECT_FLOAT_EQ(strip.body->localPosition().x, -strip.arenaRankUIs[static_cast<std::size_t>(c.rank - 1)]->transform().localPosition().x);
        EXPECT_EQ(Text(std::string(kPanel) + "/RankName"), Say(("rank_name_" + std::to_string(c.rank)).c_str()));
    }
}

TEST_F(ArenaBoardTest, TheRoomLineAndCountdownFollowTheRoomsLife) {
    // An open room: its number and head count, Play, and the time to its end.
    hooks->Seed(Arena(1, 0, "\"Room0\":" + Room(1, Entries(19, 0)), Pointer(me, 1, 0)));
    OpenArena();
    EXPECT_TRUE(PlayShown());
    EXPECT_EQ(Text(std::string(kPanel) + "/Room"), Say("room") + ": 0 (20/20 )");
    EXPECT_EQ(Notice(), Say("endIn"));
    EXPECT_EQ(Text(std::string(kPanel) + "/Duration"), Say("endIn") + ": 23:00:00");
    // Sixty frames make a second, and one more carries the countdown safely over the edge.
    rt.Step(61);
    EXPECT_EQ(Text(std::string(kPanel) + "/Duration"), Say("endIn") + ": 22:59:59");

    // The summary hour, three seconds before its end: Play hidden, the countdown to the closing,
    // at whose end the board starts over, closes the room and pays the place.
    hooks->Seed(Arena(1, 0, "\"Room0\":" + Room(24, Entries(3, 2)), Pointer(me, 1, 0)));
    clock.Set(engine::DateTime(2026, 3, 1, 12, 59, 57, engine::DateTimeKind::Utc));
    const int gold = GameDatas::Gold();
    OpenArena();
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(Notice(), Say("notice_summaryArena"));
    EXPECT_EQ(Text(std::string(kPanel) + "/Duration"), Say("endIn") + ": 00:00:03");
    // The clock jumps past the hour with the board still open, so the board has to notice the end
    // by itself.
    clock.Set(engine::DateTime(2026, 3, 1, 13, 0, 5, engine::DateTimeKind::Utc));
    ASSERT_TRUE(Until([&] { return Shown(kReward); }));
    const ArenaReward* table = Board().arenaReward;
    // Adds up the gold alone, as that is the balance compared below. The place is 2 because the
    // entries put the player second.
    int paid = 0;
    for (const auto& gift : table->GetGift(1, 2))
        if (dynamic_cast<GoldGift*>(gift.get())) paid += gift->count;
    EXPECT_EQ(GameDatas::Gold(), gold + paid);
    ASSERT_TRUE(Until([&] { return PlayShown() && services->Database().Idle(); }));
    EXPECT_EQ(Text(std::string(kPanel) + "/Room"), Say("room") + ": 1 (1/20 )") << "a new room of the same rank";

    // A room whose stage the game does not have: the disconnected state, no Play.
    for (const std::string& info : {std::string(R"("map":0)"), std::string(R"("map":99)")}) {
        SCOPED_TRACE(info);
        std::string room = Room(1, Entries(3, 1));
        // Swaps the seven characters of "map":2 for the bad value. This depends on Room writing
        // just that text; if it were not found, replace would throw.
        room.replace(room.find("\"map\":2"), 7, info);
        hooks->Seed(Arena(1, 0, "\"Room0\":" + room, Pointer(me, 1, 0)));
        // Back to noon, since the part above left the clock after one, and these rooms are meant
        // to be open with only their stage wrong.
        clock.Set(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        OpenArena();
        EXPECT_FALSE(PlayShown());
        EXPECT_EQ(Notice(), Say("notice_arenaDisconnected"));
        EXPECT_TRUE(Shown(std::string(kPanel) + "/NoData"));
    }
}

TEST_F(ArenaBoardTest, AWaitingRewardIsGrantedOnceEvenWhenThePlaceholderPostFails) {
    progressionTables = true;
    // A closed room holding the player's result (third place, no change), and nothing else.
    const std::string result = "\"resultDatas\":{\"" + me + "\":{\"id\":\"" + me + "\",\"rank\":4,\"top\":3,\"rankPlus\":0}},\"activate\":false";
    hooks->Seed(Arena(4, 0, "\"Room0\":" + Room(30, "", result), Pointer(me, 4, 0)));
    // Fails just one write, the player's entry in Room1, which is the room after the closed one.
    // With its count used up, the same write succeeds when the board is opened again.
    hooks->Fault(R"({"method":"PUT","path":"/ArenaVer3/rankDatas/Rank4/rooms/Room1/playerDatas/)" + me +
                 R"(","count":1,"action":"status","status":500})");
    const int gold = GameDatas::Gold(), gem = GameDatas::Gem();
    // Forgets the sounds played so far, so the count of rank_up below belongs to this opening.
    engine::AudioSystem::Get().ClearPlays();
    OpenArena();

    // The reward shows although the board is in its disconnected state, so the grant does not
    // depend on the player being entered into the next room.
    ASSERT_TRUE(Shown(kReward));
    EXPECT_EQ(Notice(), Say("notice_arenaDisconnected"));
    EXPECT_FALSE(PlayShown());
    const ArenaReward* table = Board().arenaReward;
    int gold3 = 0, gem3 = 0;
    bool other = false;
    for (const auto& gift : table->GetGift(4, 3)) {
        if (dynamic_cast<GoldGift*>(gift.get())) gold3 += gift->count;
        else if (dynamic_cast<GemGift*>(gift.get())) gem3 += gift->count;
        else other = true;
    }
    ASSERT_TRUE(other) << "the band holds equipment as well";
    // The balances are already up while the panel is open; closing it adds nothing, as the check
    // after the tap confirms.
    EXPECT_EQ(GameDatas::Gold(), gold + gold3);
    EXPECT_EQ(GameDatas::Gem(), gem + gem3);
    // No change of rank: the same rank on both icons, its own animation, the rising sound.
    auto& panel = *engine::ui::Find(kReward)->GetComponent<BoardRewardArena>();
    EXPECT_EQ(panel.anim->GetCurrentStateInfo().name, "rank_noChange");
    EXPECT_EQ(panel.ui->rank(), 4);
    EXPECT_EQ(panel.uiOld->rank(), 4);
    EXPECT_EQ(panel.noticeText->text(), Say("arena_rank_noChange"));
    EXPECT_EQ(panel.rankText->text(), Say("rank_name_4"));
    EXPECT_NE(panel.describeText->text().find("<color=#FF5900FF>3</color>"), std::string::npos);
    const auto& plays = engine::AudioSystem::Get().plays();
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "rank_up"; }), 1);
    EXPECT_EQ(panel.rewardsList->pools.size(), table->GetGift(4, 3).size());

    // Collecting: one gold and one gem flight, nothing more granted.
    BE::BonusEffect& burst = Effects();
    Tap(std::string(kReward) + "/Panel/ButtonClose");
    rt.Step(2);
    EXPECT_FALSE(Shown(kReward));
    EXPECT_EQ(SeedsShowing(burst, "icon_gold"), 1);
    EXPECT_EQ(SeedsShowing(burst, "icon_gem"), 1);
    EXPECT_EQ(GameDatas::Gold(), gold + gold3);

    // Opened again: the post goes through, and the result is not paid twice.
    Tap(std::string(kPanel) + "/ButtonClose");
    Tap("Canvas/Tabs/TabRanking/ButtonArena");
    ASSERT_TRUE(Until([&] { return Settled() && services->Database().Idle(); }));
    EXPECT_TRUE(PlayShown());
    EXPECT_FALSE(Shown(kReward));
    EXPECT_EQ(GameDatas::Gold(), gold + gold3);
    // A dump that does not parse becomes an empty value, so the comparisons below fail plainly.
    // The result must be gone from the closed room, which is what keeps it from being paid again.
    const pdb::Value tree = pdb::ParseJson(hooks->Dump()).value.value_or(pdb::Value());
    EXPECT_EQ(tree["ArenaVer3"]["playerDatas"][me]["rank"], pdb::Value(4));
    EXPECT_TRUE(tree["ArenaVer3"]["rankDatas"]["Rank4"]["rooms"]["Room0"]["resultDatas"].IsNull());
}

TEST_F(ArenaBoardTest, StartingOverWhileAShowingWaitsListsAndPostsOnce) {
    hooks->Seed(Arena(1, 0, "\"Room0\":" + Room(1, Entries(5, 0)), Pointer(me, 1, 0)));
    // Every read is held up a little, so the second showing starts while the first still waits.
    hooks->Fault(R"({"method":"GET","prefix":"/ArenaVer3","count":4,"action":"delay","delayMs":150})");
    OpenMenu();
    Tap("Canvas/MenuBar/ButtonRanking");
    Tap("Canvas/Tabs/TabRanking/ButtonArena");
    // Called straight after the tap, with no frame between them, so both showings have reads on
    // the way at the same time.
    Board().OnBegin();
    ASSERT_TRUE(Until([&] { return PlayShown() && services->Database().Idle(); }));
    rt.Step(5);
    // Five seeded players and the player's own entry make six. A showing that was not dropped
    // would list them again. The pool is checked beside the visible rows because ListOrder skips
    // spare ones that are hidden.
    EXPECT_EQ(Board().poolsPlayerItem.size(), 6u);
    EXPECT_EQ(ListOrder().size(), 6u);
}

}  // namespace
