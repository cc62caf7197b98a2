/*
 * Plays the gift code board as a player would: text is typed and confirmed, frames run until the
 * requests settle, and the notice, the balances and the database tree are compared. The same input
 * field takes ordinary codes, the developer access code, and that code used as a prefix to copy
 * another player's backup, so many cases check that one kind is not taken for another.
 * DeveloperAccess is static and is configured per test, then put back by the fixture. The tests
 * run on both backends; counting requests and injecting faults need the REST one.
 */
#include "online/giftcode/BoardGiftCode.h"
#include "online/giftcode/DeveloperAccess.h"
#include "online/giftcode/GiftCodeAPI.h"

#include "core/rewards/EffectManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "menu/effects/BonusEffect.h"
#include "online/cloud/GameCloud.h"
#include "online/support/CloudScene.h"
#include "platform/app/PlatformSettings.h"

namespace onlinetest {
namespace {

// The access code in force while no setting replaces it. Followed by an underscore and a player id
// it copies that player's backup.
constexpr const char* kBuiltIn = "HXVOLDKAMPY@846";

class GiftCodeTest : public CloudScene {
protected:
    // The board is wired by hand, and its online context is that of the test device, so switching
    // me.online or me.id changes what the board sees.
    GiftCodeTest() {
        engine::GameObject& object = Rect("BoardGiftCode", *ui);
        board = &object.AddComponent<BoardGiftCode>();
        board->online = &me.ctx;
        board->inputField = &Rect("InputField", object).AddComponent<engine::InputField>();
        BuildEffects();
    }
    // Puts the default settings back, or an access code set by one test would still hold in the
    // next.
    ~GiftCodeTest() override { DeveloperAccess::Configure(platform::PlatformSettings{}); }

    // Granting gems or gold sends icons flying to the counters, so the granting needs a burst with
    // a seed image and both counter transforms.
    void BuildEffects() {
        engine::GameObject& effects = Rect("Effects", *ui);
        burst = &effects.AddComponent<BE::BonusEffect>({.countSeed = 3, .radius = 1, .size = {1, 1}, .speedSeed = {5, 5}});
        engine::GameObject& seed = Rect("Seed", effects, false);
        seed.AddComponent<engine::ui::Image>();
        burst->seedSource = seed;
        auto& manager = effects.AddComponent<EffectManager>();
        manager.goldTrans = Rect("GoldCounter", *ui).transform();
        manager.gemTrans = Rect("GemCounter", *ui).transform();
    }

    // Types the text, confirms, and gives the notice that follows.
    std::string Submit(const std::string& text) {
        // Opening the board must clear what was typed before. An empty string returned from here
        // means that no notice was shown.
        board->OnBegin();
        EXPECT_EQ(board->inputField->text(), "");
        board->inputField->SetText(text);
        board->GetCode();
        Settle();
        return TakeNotice();
    }
    // Nothing went to the database since the last look.
    void ExpectNothingSent() {
        // An idle client covers both backends. Over REST the request count is compared too, since
        // a request that was sent and already answered would leave the client idle.
        EXPECT_TRUE(me.client->Idle());
        if (world.Rest()) {
            EXPECT_EQ(world.hooks->DataRequests(), requests) << "a request was sent";
        }
    }
    void Mark() { requests = world.Rest() ? world.hooks->DataRequests() : 0; }

    BoardGiftCode* board = nullptr;
    BE::BonusEffect* burst = nullptr;
    std::size_t requests = 0;
};

// Every refusal has its own text, and none may grant anything or store a claim.
TEST_P(GiftCodeTest, EachOutcomeHasItsNotice) {
    struct Case {
        const char* name;
        std::string tree;  // under "GiftCode"
        const char* typed;
        const char* notice;
    };
    const std::string me1 = me.id;
    // With max 5 and the own id among the claims it is a repeat; with max 1 and another player's
    // claim the code is used up. A max of 0 is used up before anyone has claimed, though it lists
    // a gift.
    const Case cases[] = {
        {"absent", R"({})", "SPRING", "Gift code not available."},
        {"unreadable", R"({"SPRING":"gems"})", "SPRING", "Gift code not available."},
        {"claimed", R"({"SPRING":{"max":5,"received":{")" + me1 + R"(":")" + me1 + R"("}}})", "SPRING",
         "You have already received!"},
        {"full", R"({"SPRING":{"max":1,"received":{"other_player":"other_player"}}})", "SPRING",
         "Gift code has expired."},
        {"max 0", R"({"SPRING":{"max":0,"actions":[{"key":"gem","value":"1"}]}})", "SPRING", "Gift code has expired."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Seed(R"({"GiftCode":)" + c.tree + "}");
        EXPECT_EQ(Submit(c.typed), c.notice);
        EXPECT_EQ(GameDatas::Gem(), 0);
    }
    world.Seed(R"({"GiftCode":{"SPRING":{"max":3}}})");
    // The connection is checked before the text, so even empty input gets the offline notice and
    // not the one for an unknown code.
    me.online = false;
    EXPECT_EQ(Submit("SPRING"), "No internet connection!");
    EXPECT_EQ(Submit(""), "No internet connection!");
    me.online = true;
    // A player id the database cannot take: the claim fails, unsent.
    const std::string id = me.id;
    me.id = "not an id";
    EXPECT_EQ(Submit("SPRING"), "Have something errors!");
    me.id = id;
    if (world.Rest()) {
        // The code is read normally and the claim's PUT is refused. The gifts must wait for the
        // claim to be stored, or a failed claim could be repeated for more.
        world.hooks->Fault(R"({"method":"PUT","action":"status","status":500})");
        EXPECT_EQ(Submit("SPRING"), "Have something errors!");
    }
    EXPECT_EQ(world.Dump(), R"({"GiftCode":{"SPRING":{"max":3}}})") << "no claim was stored";
}

TEST_P(GiftCodeTest, AClaimIsStoredThenTheGiftsComeInOrderWithTheirFlights) {
    // The record is made awkward on purpose: its codeId differs from its key, and an unknown gift
    // "hat" stands between two real ones. The hat is passed over and the gold after it still
    // comes, so 10 becomes 510.
    world.Seed(R"({"GiftCode":{"SPRING":{"codeId":"OTHER","max":2,"actions":[{"key":"gem","value":"100"},)"
               R"({"key":"hat","value":"9"},{"key":"gold","value":"500"}]}}})");
    GameDatas::SetGold(10);
    statetest::EventLog events;
    EXPECT_EQ(Submit("SPRING"), "");
    EXPECT_EQ(GameDatas::Gem(), 100);
    EXPECT_EQ(GameDatas::Gold(), 510);
    EXPECT_GT(burst->flying(), 0) << "the icons fly";
    // Posted events are texts that start with the event's number, 8 for gems and 7 for gold here,
    // so their positions in the log give the order of granting.
    const auto gem = std::find_if(events.posts.begin(), events.posts.end(), [](auto& p) { return p.rfind("8:", 0) == 0; });
    const auto gold = std::find_if(events.posts.begin(), events.posts.end(), [](auto& p) { return p.rfind("7:", 0) == 0; });
    ASSERT_NE(gem, events.posts.end());
    EXPECT_LT(gem, gold) << "gems first, as listed";
    // The claim goes to the code looked up, not to the name inside the record.
    const pdb::Value tree = world.Tree();
    const std::string* claim = tree["GiftCode"]["SPRING"]["received"][me.id].AsString();
    ASSERT_TRUE(claim);
    EXPECT_EQ(*claim, me.id);
    EXPECT_TRUE(tree["GiftCode"]["OTHER"].IsNull());
    EXPECT_EQ(Submit("SPRING"), "You have already received!");
    EXPECT_EQ(GameDatas::Gem(), 100);
}

// Unlike an unknown key, an unreadable amount stops the list. Gems 5 are granted, the gold fails,
// and the 7 gems after it are not reached, so the balance is 5 and not 12.
TEST_P(GiftCodeTest, AnAmountThatDoesNotReadEndsTheGranting) {
    for (const char* bad : {"2000000", "-1", "12abc", "", "99999999999"}) {
        SCOPED_TRACE(bad);
        // Clears the gems of the previous case, which would otherwise add up.
        SavePrefs::DeleteAll();
        world.Seed(R"({"GiftCode":{"C":{"max":1,"actions":[{"key":"gem","value":"5"},{"key":"gold","value":")" +
                   std::string(bad) + R"("},{"key":"gem","value":"7"}]}}})");
        EXPECT_EQ(Submit("C"), "");
        EXPECT_EQ(GameDatas::Gem(), 5) << "what came before stays, what comes after is not granted";
        EXPECT_EQ(GameDatas::Gold(), 0);
        EXPECT_TRUE(world.Tree()["GiftCode"]["C"]["received"][me.id].AsString()) << "the claim stays";
    }
}

TEST_P(GiftCodeTest, TextThatIsNoCodeIsNotAvailableAndSendsNothing) {
    // The seed makes a mistake visible: "A/received" and "../Backup/B" would reach real nodes if
    // the text were used as a path, and "A " would match code A if it were trimmed.
    world.Seed(R"({"GiftCode":{"A":{"max":9,"received":{"x":"x"}}},"Backup":{"B":{"keysInt":{"StageCurrent":2}}}})");
    for (const std::string& typed : {std::string(), std::string("/"), std::string(".."), std::string("A/received"),
                                    std::string("../Backup/B"), std::string(65, 'A'), std::string("A "),
                                    std::string("Ä")}) {
        SCOPED_TRACE(typed);
        Mark();
        EXPECT_EQ(Submit(typed), "Gift code not available.");
        ExpectNothingSent();
    }
    EXPECT_EQ(Submit(std::string(64, 'A')), "Gift code not available.") << "64 characters are looked up";
}

// Copying a backup by prefix takes over the other player's state without being the owner.
TEST_P(GiftCodeTest, TheBackupPrefixCopiesAnotherPlayersBackup) {
    const std::string other = PlayerId(7);
    world.Seed(R"({"Backup":{")" + other + R"(":{"keysInt":{"StageCurrent":8,"Gold":900}}}})");
    const std::string prefix = std::string(kBuiltIn) + "_";
    Mark();
    EXPECT_EQ(Submit(prefix), "") << "nothing after the prefix: not a word";
    // Text that is no player id gets the same answer as a player without a backup, and the local
    // stage stays at 1.
    EXPECT_EQ(Submit(prefix + "../Version"), "No data backup!");
    EXPECT_EQ(Submit(prefix + PlayerId(8)), "No data backup!") << "no backup there";
    EXPECT_EQ(GameDatas::StageCurrent(), 1);
    // The prefix typed twice still leads to the id behind it.
    EXPECT_EQ(Submit(prefix + prefix + other), "");
    EXPECT_EQ(GameDatas::Gold(), 900);
    EXPECT_EQ(GameDatas::StageCurrent(), 8);
    EXPECT_EQ(loads["OnlineWorld"], 0) << "the scene is not reloaded";
}

TEST_P(GiftCodeTest, TheAccessCodeComesFromTheSettingAndSwitchesOnTheTestSettings) {
    struct Case {
        const char* name;
        std::optional<std::string> setting;  // none: not set
        std::string typed;
        bool access;
    };
    // An unset setting keeps the built-in code, an empty one disables access, and any other text
    // replaces the built-in. The case that succeeds has to stay last: it switches the test
    // settings on and reloads the scene, and neither is undone between cases.
    const Case cases[] = {
        {"trailing space", std::nullopt, std::string(kBuiltIn) + " ", false},
        {"disabled", std::string(), kBuiltIn, false},
        {"built-in under another setting", std::string("Dev-Code_1"), kBuiltIn, false},
        {"prefix disabled", std::string(), std::string(kBuiltIn) + "_" + PlayerId(7), false},
        {"from the setting", std::string("Dev-Code_1"), "Dev-Code_1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlatformSettings settings;
        if (c.setting) settings.Override("dev.access_code", *c.setting);
        DeveloperAccess::Configure(settings);
        const std::string notice = Submit(c.typed);
        EXPECT_EQ(GameSettings::OpenMap(), c.access);
        EXPECT_EQ(GameSettings::TestButton(), c.access);
        EXPECT_EQ(loads["OnlineWorld"], c.access ? 1 : 0);
        if (!c.access) {
            EXPECT_EQ(notice, "Gift code not available.") << "an ordinary, refused code";
        }
    }
}

TEST_P(GiftCodeTest, TheAccessCodeIsNeverLoggedNorSent) {
    const std::string secret = "Known-Access_Code42";
    platform::PlatformSettings settings;
    settings.Override("dev.access_code", secret);
    DeveloperAccess::Configure(settings);
    const std::string other = PlayerId(7);
    // The tree holds a valid code and a backup to copy, so the submissions below go through
    // successful paths as well as refused ones.
    world.Seed(R"({"GiftCode":{"SPRING":{"max":5,"actions":[{"key":"gold","value":"5"}]}},"Backup":{")" + other +
               R"(":{"keysInt":{"StageCurrent":2}}}})");
    engine::LogCapture log;
    std::optional<bool> done;
    GameCloud::Backup([&](bool ok) { done = ok; }, me.ctx);
    ASSERT_TRUE(world.RunUntil([&] { return done.has_value(); }));
    // Without the reset the next wait would end at once on the answer of the backup.
    done.reset();
    GameCloud::Recover([&](bool ok) { done = ok; }, me.ctx);
    ASSERT_TRUE(world.RunUntil([&] { return done.has_value(); }));
    // An ordinary code, the prefix with a player who has a backup, one who has none, nobody, and
    // finally the bare access code, which reloads the scene.
    for (const std::string& typed :
         {std::string("SPRING"), secret + "_" + other, secret + "_" + PlayerId(9), secret + "_", secret})
        Submit(typed);
    EXPECT_FALSE(log.Contains(secret));
    if (world.Rest()) {
        // Searches for a part of the code, so a shortened copy would be found too.
        EXPECT_EQ(world.hooks->Dump().find("Known-Access"), std::string::npos);
        const std::string requests = pdb::CanonicalJson(world.hooks->Log());
        EXPECT_EQ(requests.find("Known-Access"), std::string::npos) << "in the emulator's request log";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GiftCodeTest, Backends(), BackendName);

}  // namespace
}  // namespace onlinetest
