#pragma once
// How the game's database client is set up. Services fills it from the platform settings; tests
// fill it directly.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::db {

struct DbConfig {
    std::string backend = "embedded";         // db.backend: "embedded" or "rest"
    std::filesystem::path dataFolder;         // embedded: db.sqlite3 lives here
    std::filesystem::path seedFile;           // db.seed: written into an empty embedded store; empty: none
    bool deterministic = false;               // db.deterministic
    std::string url;                          // db.url: the REST base address
    std::string token;                        // db.token (secret): never logged
    bool tokenInQuery = false;                // db.token_in_query
    int transactionAttempts = 25;             // db.transaction_attempts, 1 to 100
    int connectTimeoutMs = 5000;              // http.connect_timeout_ms
    int readTimeoutMs = 10000;                // http.read_timeout_ms
    int deadlineMs = 15000;                   // http.deadline_ms, per attempt
    int transactionDeadlineMs = 30000;        // a whole transaction
    std::string caFile;                       // http.ca_file: extra CA bundle
    std::string userAgent = "game/0";         // "<app id>/<version>"

    // Reads the db.* and http.* keys through `lookup` (missing keys keep their defaults; bad
    // numbers keep them with a warning). The token also comes from GAME_DB_TOKEN when no setting
    // holds it. dataFolder and userAgent are the caller's, and so is resolving a relative db.seed
    // (the setting names a file under the content folder).
    using Lookup = std::function<std::optional<std::string>(std::string_view key)>;
    static DbConfig FromSettings(const Lookup& lookup);
};

}  // namespace platform::db
