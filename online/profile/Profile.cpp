/*
 * Builds the player's public record from the game's state, exchanges records with the database,
 * and turns what comes back into values the game can use. Writing turns a Profile into JSON;
 * reading goes through Read, which converts the stored value with Document, parses it and then
 * clamps the fields. Both start only when the id yields a path and a database is there, and
 * otherwise answer the callback before returning. ShownName works apart from this, at display
 * time, so the record keeps the name as it was read.
 */
#include "online/profile/Profile.h"

#include <algorithm>

#include "core/state/GameDatas.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/database/OnlinePath.h"
#include "online/user/LocalUser.h"
#include "platform/db/Value.h"

namespace {

using platform::db::Path;

Path Root() { return Path::Fixed("Profile"); }

// Keeps the first kMaxPairs entries, so a list of 70 loses its last six, and raises negative
// levels to 0. The ids themselves are not checked.
template <typename Id>
void Trim(std::vector<std::pair<Id, int>>& pairs) {
    if (pairs.size() > Profile::kMaxPairs) pairs.resize(Profile::kMaxPairs);
    for (auto& pair : pairs) pair.second = std::max(pair.second, 0);
}

// The stored value as a JSON document, without a round trip through text (the leaderboard reads
// 200 of these in one frame). Nesting deeper than any record reads as null.
engine::Json Document(const platform::db::Value& value, int depth = 0) {
    using platform::db::ValueKind;
    // The limit also bounds this function's own recursion, since each level of nesting is one more
    // call.
    if (depth > engine::kJsonMaxDepth) return nullptr;
    switch (value.Kind()) {
        case ValueKind::Null: return nullptr;
        case ValueKind::Bool: return *value.AsBool();
        case ValueKind::Int: return *value.AsInt();
        case ValueKind::Double: return *value.AsDouble();
        case ValueKind::String: return *value.AsString();
        case ValueKind::Array: {
            engine::Json out = engine::Json::array();
            for (const auto& item : *value.AsArray()) out.push_back(Document(item, depth + 1));
            return out;
        }
        case ValueKind::Object: {
            engine::Json out = engine::Json::object();
            for (const auto& [key, item] : *value.AsObject()) out[key] = Document(item, depth + 1);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

Profile Profile::GetMine() {
    Profile mine;
    mine.level = GameDatas::playerLevel();
    const int needed = GameDatas::GetPlayerExpForLevel(mine.level + 1);
    mine.playerName = GameDatas::playerName();
    mine.id = LocalUser::instance().id();
    // 150 experience of 600 needed gives 0.25. A needed amount of zero or less gives 0 instead of
    // a division by zero; a ratio above 1 is left as it is here and capped by Read.
    mine.expRatio = needed > 0 ? static_cast<float>(GameDatas::playerExp()) / static_cast<float>(needed) : 0.0f;
    mine.national = GameDatas::national();
    mine.stageUnlocked = GameDatas::StageCurrent();
    mine.starCollected = GameDatas::stars();
    mine.goldCollected = GameDatas::Gold();
    mine.gemCollected = GameDatas::Gem();
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        // Locked heroes are left out, and that absence is how the profile panel knows to draw them
        // as locked.
        if (hero && hero->unlocked()) mine.heroes.emplace_back(hero->heroID, hero->level());
    }
    for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
        if (drone && drone->unlocked()) mine.drone.emplace_back(drone->droneID, drone->level());
    }
    return mine;
}

void Profile::Push(DoneCallback callback, OnlineContext& ctx) const { PushProfile(*this, std::move(callback), ctx); }

void Profile::PushProfile(const Profile& profile, DoneCallback callback, OnlineContext& ctx) {
    const auto path = OnlinePath::PlayerChild(Root(), profile.id);
    FirebaseDatabaseManager* db = ctx.Database();
    if (!path || !db) {
        if (callback) callback(false);
        return;
    }
    // Raised only after the checks, so the early return has nothing to lower; the answer lowers it
    // even when there is no callback.
    ctx.ShowProcess(true);
    // The answer uses the context through this pointer, so the context has to outlive the request.
    OnlineContext* c = &ctx;
    // The record is turned into JSON before this call is made, so the caller's profile need not
    // outlive it.
    db->WriteJson(*path, engine::ToJson(profile), [c, callback](bool ok) {
        c->ShowProcess(false);
        if (callback) callback(ok);
    });
}

void Profile::GetProfile(const std::string& id, ProfileCallback callback, OnlineContext& ctx) {
    const auto path = OnlinePath::PlayerChild(Root(), id);
    FirebaseDatabaseManager* db = ctx.Database();
    if (!path || !db) {
        if (callback) callback(std::nullopt);
        return;
    }
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    db->Read(*path, [c, callback](const DatabaseRead& read) {
        c->ShowProcess(false);
        if (!callback) return;
        callback(read.Exists() ? Read(read.snapshot->value) : std::nullopt);
    });
}

std::optional<Profile> Profile::Read(const platform::db::Value& value) {
    if (!value.IsObject()) return std::nullopt;
    std::optional<Profile> profile = engine::FromJsonValue<Profile>(Document(value));
    if (!profile) return std::nullopt;
    const auto country = static_cast<std::int32_t>(profile->national);
    // Values outside the range from 0 to AX become none, so a number no country has does not
    // travel further.
    if (country < 0 || country > static_cast<std::int32_t>(CountryCode::AX)) profile->national = CountryCode::none;
    profile->level = std::max(profile->level, 0);
    // Written as a negation to catch NaN too: every comparison with NaN is false, so it becomes 0
    // here, as -0.2 does. The next line brings 1.7 down to 1.
    if (!(profile->expRatio >= 0.0f)) profile->expRatio = 0.0f;
    profile->expRatio = std::min(profile->expRatio, 1.0f);
    profile->stageUnlocked = std::max(profile->stageUnlocked, 0);
    profile->starCollected = std::max(profile->starCollected, 0);
    profile->goldCollected = std::max(profile->goldCollected, 0);
    profile->gemCollected = std::max(profile->gemCollected, 0);
    Trim(profile->heroes);
    Trim(profile->drone);
    return profile;
}

std::string Profile::ShownName(std::string_view name) {
    std::string shown;
    int characters = 0;
    for (std::size_t i = 0; i < name.size() && characters < kNameLimit;) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The lead byte gives the length of a UTF-8 sequence, so the limit counts code points, not
        // bytes: 24 three-byte characters take 72 bytes. A stray continuation byte counts as one
        // character.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Must come before the control tests, which read the following bytes by length. A name
        // ending in a lone 0xE2 gets length 1 instead of 3, and nothing past the end is read.
        length = std::min(length, name.size() - i);
        // Besides ASCII controls this drops U+0080 to U+009F, stored as 0xC2 and a byte below
        // 0xA0. Masking the lowest bit lets one test match both 0xA8 and 0xA9. Dropped characters
        // don't count toward the limit.
        const bool control = lead < 0x20 || lead == 0x7F ||
                             (length == 2 && lead == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0) ||
                             // U+2028 and U+2029, the line and paragraph separators.
                             (length == 3 && lead == 0xE2 && static_cast<unsigned char>(name[i + 1]) == 0x80 &&
                              (static_cast<unsigned char>(name[i + 2]) & 0xFE) == 0xA8);
        if (!control) {
            shown.append(name.substr(i, length));
            ++characters;
        }
        i += length;
    }
    return shown;
}
