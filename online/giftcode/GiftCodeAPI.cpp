/*
 * Reads, claims and stores gift-code records in the database. An operation first builds its
 * checked path and reports failure at once when that or the client is missing; otherwise it sends
 * one request and answers from the callback. Get and InsertId keep the busy overlay up while they
 * wait, and Push leaves it alone.
 */
#include "online/giftcode/GiftCodeAPI.h"

#include "online/database/FirebaseDatabaseManager.h"
#include "online/database/OnlinePath.h"

namespace {

using platform::db::Path;

std::optional<Path> CodeNode(const std::string& code) { return OnlinePath::CodeChild(Path::Fixed("GiftCode"), code); }

}  // namespace

void GiftCodeAPI::Get(const std::string& codeId, std::function<void(std::optional<GiftCode>)> complete,
                      OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    const std::optional<Path> node = CodeNode(codeId);
    if (!db || !node) {
        if (complete) complete(std::nullopt);
        return;
    }
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    db->Read(*node, [c, complete](const DatabaseRead& read) {
        // Hidden before complete runs, so a request started from there can show the overlay again
        // without this one taking it down.
        c->ShowProcess(false);
        std::optional<GiftCode> record;
        // When nothing exists at the node the record stays empty, and the caller gets the same
        // nullopt as for a malformed code.
        if (read.Exists()) record = engine::FromJson<GiftCode>(read.snapshot->json);
        if (complete) complete(std::move(record));
    });
}

void GiftCodeAPI::InsertId(const std::string& codeId, const std::string& id, std::function<void(bool)> complete,
                           OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    const std::optional<Path> code = CodeNode(codeId);
    const std::optional<Path> claim = code ? OnlinePath::PlayerChild(code->Child("received"), id) : std::nullopt;
    if (!db || !claim) {
        if (complete) complete(false);
        return;
    }
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    // Writes this player's entry alone, not the record, so a claim does not send back a stale copy
    // of the others.
    db->Write(*claim, platform::db::Value(id), [c, complete](bool ok) {
        c->ShowProcess(false);
        if (complete) complete(ok);
    });
}

void GiftCodeAPI::Push(const GiftCode& record, std::function<void(bool)> callback, OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    const std::optional<Path> node = CodeNode(record.codeId);
    if (!db || !node) {
        if (callback) callback(false);
        return;
    }
    db->WriteJson(*node, engine::ToJson(record), [callback](bool ok) {
        if (callback) callback(ok);
    });
}
