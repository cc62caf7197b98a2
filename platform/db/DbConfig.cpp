/*
 * Turns the platform's text settings into a DbConfig. FromSettings starts from the struct's
 * defaults and overwrites a field only when the lookup returns something usable, so a missing or
 * malformed setting leaves its default standing. Text settings are copied as they come; whole
 * numbers and booleans go through helpers that log what they reject.
 */
#include "platform/db/DbConfig.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace platform::db {
namespace {

void ReadInt(const DbConfig::Lookup& lookup, std::string_view key, int& target, int low, int high) {
    auto text = lookup(key);
    if (!text) return;
    int value = 0;
    // Parsing has to use up the whole text: "5000ms" stops at the m, so the end test rejects it
    // and the old value stays.
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc{} || end != text->data() + text->size()) {
        engine::LogWarning("platform.db: setting {} is not a whole number; keeping {}", key, target);
        return;
    }
    if (value < low || value > high) {
        engine::LogWarning("platform.db: setting {} = {} is outside {}..{}; clamped", key, value, low, high);
        // An attempt count of 500 becomes 100, and 0 becomes 1.
        value = std::clamp(value, low, high);
    }
    target = value;
}

void ReadBool(const DbConfig::Lookup& lookup, std::string_view key, bool& target) {
    auto text = lookup(key);
    if (!text) return;
    if (*text == "true" || *text == "1") target = true;
    else if (*text == "false" || *text == "0") target = false;
    else engine::LogWarning("platform.db: setting {} is not true or false; keeping {}", key, target);
}

}  // namespace

DbConfig DbConfig::FromSettings(const Lookup& lookup) {
    DbConfig config;
    if (auto v = lookup("db.backend")) config.backend = *v;
    if (auto v = lookup("db.url")) config.url = *v;
    if (auto v = lookup("db.seed")) config.seedFile = *v;
    // An empty token setting counts as missing, so GAME_DB_TOKEN is still consulted.
    if (auto v = lookup("db.token"); v && !v->empty()) {
        config.token = *v;
    } else if (const char* env = std::getenv("GAME_DB_TOKEN")) {
        config.token = env;
    }
    if (auto v = lookup("http.ca_file")) config.caFile = *v;
    ReadBool(lookup, "db.token_in_query", config.tokenInQuery);
    ReadBool(lookup, "db.deterministic", config.deterministic);
    ReadInt(lookup, "db.transaction_attempts", config.transactionAttempts, 1, 100);
    ReadInt(lookup, "http.connect_timeout_ms", config.connectTimeoutMs, 1, 600000);
    ReadInt(lookup, "http.read_timeout_ms", config.readTimeoutMs, 1, 600000);
    ReadInt(lookup, "http.deadline_ms", config.deadlineMs, 1, 600000);
    return config;
}

}  // namespace platform::db
