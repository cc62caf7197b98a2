/*
 * Keeps one backup node per player in the online database, reads its date and restores it. Backup
 * writes the record and the date together, GetLastBackup reads just the date child, and Recover
 * checks the cloud and hands over to RecoverFrom, which reads the whole node. Results come through
 * a callback, which runs before the call returns when the cloud cannot be used.
 */
#include "online/cloud/GameCloud.h"

#include "engine/json/Json.h"
#include "engine/text/WallClock.h"
#include "online/cloud/BackupStruct.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/database/OnlinePath.h"

#include <optional>

namespace {

using platform::db::Path;

// Empty when the id gives no usable path, so a bad id is caught before a request is made.
std::optional<Path> BackupNode(const std::string& playerId) {
    return OnlinePath::PlayerChild(Path::Fixed("Backup"), playerId);
}

}  // namespace

bool GameCloud::CanUseCloud(OnlineContext& ctx) {
    // Online is asked here because the client's writes make no reachability test of their own. A
    // true answer is also what lets the callers below dereference BackupNode unchecked.
    return ctx.Online() && ctx.Database() && BackupNode(ctx.PlayerId()).has_value();
}

void GameCloud::GetLastBackup(std::function<void(engine::DateTime)> complete, OnlineContext& ctx) {
    auto answer = [complete](engine::DateTime date) {
        if (complete) complete(date);
    };
    if (!CanUseCloud(ctx)) return answer(engine::DateTime::MinValue);
    ctx.Database()->Read(BackupNode(ctx.PlayerId())->Child("LastBackup"), [answer](const DatabaseRead& read) {
        answer(read.Exists() ? engine::FromJson<engine::DateTime>(read.snapshot->json).value_or(engine::DateTime::MinValue)
                             : engine::DateTime::MinValue);
    });
}

void GameCloud::PushLastBackup(OnlineContext& ctx) {
    if (!CanUseCloud(ctx)) return;
    // Writes the date child alone, so a record stored beside it is kept.
    ctx.Database()->WriteJson(BackupNode(ctx.PlayerId())->Child("LastBackup"),
                              engine::ToJson(engine::WallClock::Current().Now()), nullptr);
}

void GameCloud::Backup(std::function<void(bool)> complete, OnlineContext& ctx) {
    if (!CanUseCloud(ctx)) {
        if (complete) complete(false);
        return;
    }
    BackupStruct record;
    record.LoadData();
    // The record and its date in one replacing write: removing the old backup first would lose
    // it whenever the new write then failed.
    nlohmann::ordered_json node = engine::ToJsonValue(record);
    // The date sits beside the three maps, as
    // {"keysInt":..,"keysFloat":..,"keysString":..,"LastBackup":..}, where GetLastBackup can read
    // it without the record.
    node["LastBackup"] = engine::ToJsonValue(engine::WallClock::Current().Now());
    // Text that is not UTF-8 is written replaced, never thrown over.
    std::string json = node.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    ctx.Database()->WriteJson(*BackupNode(ctx.PlayerId()), std::move(json), [complete](bool ok) {
        if (complete) complete(ok);
    });
}

void GameCloud::Recover(std::function<void(bool)> complete, OnlineContext& ctx) {
    if (!CanUseCloud(ctx)) {
        if (complete) complete(false);
        return;
    }
    RecoverFrom(ctx.PlayerId(), std::move(complete), ctx);
}

void GameCloud::RecoverFrom(const std::string& playerId, std::function<void(bool)> complete, OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    const std::optional<Path> node = BackupNode(playerId);
    if (!db || !node) {
        if (complete) complete(false);
        return;
    }
    db->Read(*node, [complete](const DatabaseRead& read) {
        std::optional<BackupStruct> record;
        if (read.Exists()) record = BackupStruct::Read(read.snapshot->json);
        // Restoring comes before the answer: callers load a scene on true and need the new state
        // in place by then.
        if (record) record->ForceData();
        if (complete) complete(record.has_value());
    });
}
