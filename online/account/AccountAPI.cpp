/*
 * Reads and writes the ban flags through the context's database. Without a database the two
 * lookups answer at once through their callbacks, so callers get a reply either way. Once a
 * request starts, the progress display is shown, and the completion callback hides it before
 * passing on any result.
 */
#include "online/account/AccountAPI.h"

#include "online/database/FirebaseDatabaseManager.h"
#include "online/database/OnlinePath.h"

namespace {

using platform::db::Path;

Path ListPath() { return Path::Fixed("PlayerBanned"); }

}  // namespace

void AccountAPI::GetListBanned(std::function<void(std::vector<std::string>)> callback, OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    if (!db) {
        if (callback) callback({});
        return;
    }
    ctx.ShowProcess(true);
    // The callback keeps a plain pointer to the context, so the context must outlive the request.
    OnlineContext* c = &ctx;
    db->Read(ListPath(), [c, callback](const DatabaseRead& read) {
        c->ShowProcess(false);
        std::vector<std::string> banned;
        if (read.Exists()) {
            // A value that isn't an object leaves the list empty, and the callback still runs.
            if (const auto* list = read.snapshot->value.AsObject()) {
                // One entry at a time, so a stray one cannot empty the list.
                for (const auto& [id, flag] : *list)
                    if (OnlinePath::IsPlayerId(id) && flag.AsBool().value_or(false)) banned.push_back(id);
            }
        }
        if (callback) callback(std::move(banned));
    });
}

void AccountAPI::IsBanned(const std::string& id, std::function<void(bool)> callback, OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    // An id of the wrong shape yields no node, so it never becomes part of a database path.
    const auto node = OnlinePath::PlayerChild(ListPath(), id);
    if (!db || !node) {
        if (callback) callback(false);
        return;
    }
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    db->Read(*node, [c, callback](const DatabaseRead& read) {
        c->ShowProcess(false);
        if (callback) callback(read.Exists() && read.snapshot->value.AsBool().value_or(false));
    });
}

void AccountAPI::Ban(const std::string& id, OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    const auto node = OnlinePath::PlayerChild(ListPath(), id);
    if (!db || !node) return;
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    // The write's outcome is not passed on; its completion only hides the progress display.
    db->Write(*node, platform::db::Value(true), [c](bool) { c->ShowProcess(false); });
}
