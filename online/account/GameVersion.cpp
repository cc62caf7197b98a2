/*
 * Reads the "Version/Android" node with the busy overlay on and hands the caller a parsed version,
 * or none when the node is missing or holds no text.
 */
#include "online/account/GameVersion.h"

#include "online/database/FirebaseDatabaseManager.h"

void GameVersion::GetVersion(std::function<void(std::optional<Version>)> callback, OnlineContext& ctx) {
    // Without a database client the answer is none, given before this call returns.
    FirebaseDatabaseManager* db = ctx.Database();
    if (!db) {
        if (callback) callback(std::nullopt);
        return;
    }
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    db->Read(platform::db::Path::Fixed("Version/Android"), [c, callback](const DatabaseRead& read) {
        c->ShowProcess(false);
        std::optional<Version> version;
        if (read.Exists())
            if (const std::string* text = read.snapshot->value.AsString()) version = Version::Parse(*text);
        if (callback) callback(version);
    });
}
