/*
 * Runs backup and recovery through the two interface pieces that start them, the backup panel and
 * the recover button, against a database that holds one Backup node per player id. A test sets
 * local state or seeds the node, presses a button, answers the confirmation if there is one, and
 * lets the world settle before looking at notices, saved values and scene loads. Nothing is
 * complete until that settling, so checks made earlier would see the old state. Recovery must be
 * all or nothing, and a failed backup must leave the previous one in place.
 */
#include "online/cloud/BackupTable.h"
#include "online/cloud/ButtonRecover.h"
#include "online/cloud/GameCloud.h"

#include "core/helpers/GameExtension.h"
#include "core/tables/EquipmentDatabase.h"
#include "online/support/CloudScene.h"

#include <cstdio>

namespace onlinetest {
namespace {

class CloudBackupTest : public CloudScene {
protected:
    // The gun table has to be registered for equipment keys to enter a backup, which
    // SpoilNextBackup relies on.
    CloudBackupTest() {
        gun.equipmentID = EquipmentID::gun;
        ResourcesData registry;
        registry.equipmentDatabases.push_back(&gun);
        engine::Resources::Add("ResourcesData", std::move(registry));
    }

    // Fills in the context and text fields while the panel is inactive, then activates it, so its
    // opening code finds them set. Settling afterwards lets the date lookup finish before a test
    // reads the text.
    BackupTable& Panel() {
        engine::GameObject& panel = Rect("BackupTable", *ui, false);
        auto& table = panel.AddComponent<BackupTable>();
        table.online = &me.ctx;
        table.dateText = &Rect("Date", panel).AddComponent<engine::Text>();
        table.idText = &Rect("Id", panel).AddComponent<engine::Text>();
        panel.SetActive(true);
        Settle();
        return table;
    }
    static std::string Date(BackupTable& t) { return t.dateText->text(); }
    // The panel's text for the fake clock's moment.
    std::string Shown() const {
        const engine::DateTime local = clock.Now();
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.Year(), local.Month(), local.Day(),
                      local.Hour(), local.Minute(), local.Second());
        return "Last backup: <color=#FFEB04FF>" + std::string(text) + "</color>";
    }
    pdb::Value Stored() { return pdb::Value(world.Tree()["Backup"][me.id]); }
    // A backup the database refuses: a key its rules forbid.
    void SpoilNextBackup() { GameDatas::SetEquipments(EquipmentID::gun, {"x.y"}); }

    EquipmentDatabase gun;
};

TEST_P(CloudBackupTest, ABackupShowsItsDateAndAFailedOneKeepsTheOldBackupWhichThenRecovers) {
    GameDatas::SetStageCurrent(6);
    GameDatas::SetGold(100);
    BackupTable& panel = Panel();
    EXPECT_EQ(Date(panel), "Last backup: Unknown");
    EXPECT_EQ(panel.idText->text(), "ID: " + me.id);

    panel.Backup();
    ASSERT_TRUE(Confirm("Back up?"));
    Settle();
    EXPECT_EQ(TakeNotice(), "Backed up");
    EXPECT_EQ(Date(panel), Shown());
    // Kept as the whole node, so the later comparison covers the values as well as the date.
    const pdb::Value first = Stored();
    EXPECT_EQ(first["keysInt"]["Gold"].AsInt(), 100);
    ASSERT_TRUE(first["LastBackup"].AsString());

    // Later, a backup the database refuses.
    clock.Advance(engine::TimeSpan::FromHours(2));
    GameDatas::SetGold(5);
    SpoilNextBackup();
    panel.Backup();
    ASSERT_TRUE(Confirm("Back up?"));
    Settle();
    EXPECT_EQ(TakeNotice(), "Backup failed");
    EXPECT_EQ(Stored(), first) << "the good backup and its date stay";
    // Closing and reopening makes the panel show its date afresh instead of leaving the text from
    // the first backup.
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    Settle();
    // Shown formats the clock's present moment, so the clock goes back the two hours to the time
    // of the good backup.
    clock.Advance(engine::TimeSpan::FromHours(-2));
    EXPECT_EQ(Date(panel), Shown()) << "the date of the good backup";

    panel.Recover();
    ASSERT_TRUE(Confirm("Recover?"));
    Settle();
    // Gold was set to 5 after the good backup, so 100 can only have come from the recovered
    // record.
    EXPECT_EQ(GameDatas::Gold(), 100);
    EXPECT_EQ(GameDatas::StageCurrent(), 6);
    EXPECT_EQ(loads["OnlineWorld"], 1) << "the panel reloads the scene";
}

TEST_P(CloudBackupTest, WhatCannotBeRecoveredChangesNothing) {
    struct Case {
        const char* name;
        const char* node;  // none: no backup
        bool online;
    };
    // The first three nodes exist but are not restorable. The offline case has a valid stage, so
    // the missing connection alone must cause its failure.
    const Case cases[] = {
        {"only a date", R"({"LastBackup":"2026-03-01T10:00:00+01:00"})", true},
        {"no stage", R"({"keysInt":{"Gold":1},"keysFloat":{},"keysString":{}})", true},
        {"not a record", R"("backup")", true},
        {"no backup", nullptr, true},
        {"offline", R"({"keysInt":{"StageCurrent":3}})", false},
    };
    BackupTable& panel = Panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding null empties the database, so no backup from the previous case is left over.
        world.Seed(c.node ? R"({"Backup":{")" + me.id + R"(":)" + c.node + "}}" : "null");
        // A value that none of the nodes carries, so a partial restore or a wipe would show.
        GameDatas::SetGold(77);
        me.online = c.online;
        panel.Recover();
        ASSERT_TRUE(Confirm("Recover?"));
        Settle();
        EXPECT_EQ(TakeNotice(), "Recovery failed");
        EXPECT_EQ(GameDatas::Gold(), 77);
        EXPECT_EQ(loads["OnlineWorld"], 0);
    }
}

TEST_P(CloudBackupTest, OfflineABackupFailsSendsNothingAndTheDateIsUnknown) {
    world.Seed(R"({"Backup":{")" + me.id + R"(":{"keysInt":{"StageCurrent":2},"LastBackup":"2026-03-01T10:00:00Z"}}})");
    const std::string before = world.Dump();
    // Goes offline before the panel opens, so the date lookup fails too and shows Unknown although
    // a dated backup exists.
    me.online = false;
    BackupTable& panel = Panel();
    EXPECT_EQ(Date(panel), "Last backup: Unknown");
    panel.Backup();
    ASSERT_TRUE(Confirm("Back up?"));
    Settle();
    EXPECT_EQ(TakeNotice(), "Backup failed");
    // An idle client means the failed backup is not queued, to be sent once the connection
    // returns.
    EXPECT_TRUE(me.client->Idle());
    EXPECT_EQ(world.Dump(), before);
}

TEST_P(CloudBackupTest, TheRecoverButtonShowsOnlyOnTheFirstStageWithABackupAndOpensTheMenu) {
    struct Case {
        int stage;
        bool backup;
        bool online;
        bool shown;
    };
    // The first case meets all three conditions and each of the others breaks exactly one: the
    // stage, the backup or the connection.
    const Case cases[] = {
        {1, true, true, true}, {2, true, true, false}, {1, false, true, false}, {1, true, false, false},
    };
    const std::string backup = R"({"Backup":{")" + me.id +
                               R"(":{"keysInt":{"StageCurrent":4,"Gem":30},"LastBackup":"2026-03-01T10:00:00Z"}}})";
    // Remembers the button of the one case that shows it, for pressing after the loop.
    ButtonRecover* shown = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << c.backup << c.online);
        world.Seed(c.backup ? backup : "null");
        GameDatas::SetStageCurrent(c.stage);
        me.online = c.online;
        engine::GameObject& object = Rect("ButtonRecover", *ui, false);
        auto& button = object.AddComponent<ButtonRecover>();
        button.online = &me.ctx;
        object.SetActive(true);
        EXPECT_FALSE(object.activeSelf()) << "hidden until a backup is found";
        Settle();
        EXPECT_EQ(object.activeSelf(), c.shown);
        if (c.shown) shown = &button;
    }
    ASSERT_TRUE(shown);
    // The last case left the device offline, so the connection is restored before the button is
    // pressed.
    me.online = true;
    GameDatas::SetStageCurrent(1);
    shown->Recover();
    Settle();
    EXPECT_EQ(GameDatas::Gem(), 30);
    EXPECT_EQ(GameDatas::StageCurrent(), 4);
    EXPECT_EQ(loads["GameMenu"], 1);
}

TEST_P(CloudBackupTest, ARestoreKeepsTheGeneratedIdOfADeviceWithoutOne) {
    // With this answer from the device the id is a generated one held in local storage, so a
    // restore that wiped it would cut the player off from the backup.
    DeviceFacts::Current().uniqueId = [] { return std::string("n/a"); };
    const std::string id = LocalUser::instance().id();
    // The test device takes over the same id, so it matches the node seeded below.
    me.id = id;
    world.Seed(R"({"Backup":{")" + id + R"(":{"keysInt":{"StageCurrent":5},"keysString":{"PlayerName":"Zed"}}}})");
    std::optional<bool> recovered;
    GameCloud::Recover([&](bool ok) { recovered = ok; }, me.ctx);
    ASSERT_TRUE(world.RunUntil([&] { return recovered.has_value(); }));
    ASSERT_TRUE(*recovered);
    // Dropping the cached user makes the next call read the id from storage, where the restore
    // must have left it.
    LocalUser::ResetCache();  // a restart
    EXPECT_EQ(LocalUser::instance().id(), id);
    EXPECT_EQ(GameDatas::StageCurrent(), 5);
}

// Repeats every test above once for each backend, with BackendName labelling the runs.
INSTANTIATE_TEST_SUITE_P(Backends, CloudBackupTest, Backends(), BackendName);

}  // namespace
}  // namespace onlinetest
