#pragma once
// The default backend: the tree in db.sqlite3 in the data folder, so every online feature works on
// a fresh machine without a server. The store opens on the worker at the first request.
#include "platform/db/DbBackend.h"
#include "platform/db/TreeStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform::db {

class EmbeddedBackend : public DbBackend {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::filesystem::path seedFile;  // empty: no seed
        bool deterministic = false;
    };
    explicit EmbeddedBackend(Options options);

    ReadResult Read(const Path& path) override;
    ReadResult Query(const Path& path, const QueryOptions& options) override;
    WriteResult Write(const Path& path, const Value& value) override;
    TxnResult Transact(const Path& path, const TxnFunction& function) override;
    bool Deterministic() const override { return options_.deterministic; }

    static constexpr const char* kFileName = "db.sqlite3";

private:
    // The store, opened and seeded on first use; null (and logged once) when it can't open.
    TreeStore* Store();

    Options options_;
    bool tried_ = false;
    std::shared_ptr<TreeStore> store_;
    std::string openError_;
};

// Reads a seed file (the emulator's format: one JSON tree, validated like a write). None, with
// `error` set, when it can't be read or isn't a valid tree.
std::optional<Value> LoadSeed(const std::filesystem::path& file, std::string& error);

}  // namespace platform::db
