// The JSON records that arrive from outside or from a restore, read from any text; the first byte
// picks the record type. Reading never throws; whatever is accepted writes back to a text that
// reads again and writes the identical text; text nested deeper than the limit is refused.
#include "core/state/HeroTeamStruct.h"
#include "core/time/TimeStruct.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "fuzz/FuzzTarget.h"
#include "online/arena/Arena.h"
#include "online/cloud/BackupStruct.h"
#include "online/giftcode/GiftCode.h"
#include "online/profile/Profile.h"

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Bracket depth outside strings, the way a reader meets it.
int Depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

template <typename T>
void RoundTrip(std::string_view text) {
    const std::optional<T> value = engine::FromJson<T>(text);
    if (Depth(text) > engine::kJsonMaxDepth) FUZZ_CHECK(!value.has_value());
    if (!value) return;
    const std::string written = engine::ToJson(*value);
    const std::optional<T> again = engine::FromJson<T>(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(engine::ToJson(*again) == written);
}

using Reader = void (*)(std::string_view);

// One entry per record kind; new records that cross the network or a restore join the list.
constexpr Reader kReaders[] = {
    RoundTrip<std::vector<HeroTeamStruct>>,
    RoundTrip<HeroTeamStruct>,
    RoundTrip<TimeStruct>,
    RoundTrip<engine::DateTime>,
    RoundTrip<engine::TimeSpan>,
    RoundTrip<std::vector<engine::DateTime>>,
    RoundTrip<Arena_PlayerData>,
    RoundTrip<Arena_RankData_Info>,
    RoundTrip<Arena_RankData_Room_Info>,
    RoundTrip<Arena_RankData_Room_ResultData>,
    RoundTrip<Arena_RankData_Room>,
    RoundTrip<Arena_RankData>,
    RoundTrip<Arena_RankData_Room_PlayerData>,
    RoundTrip<Profile>,
    RoundTrip<BackupStruct>,
    RoundTrip<GiftCode>,
};

}  // namespace

FUZZ_TARGET(json_records) {
    if (size == 0) return 0;
    const Reader read = kReaders[data[0] % std::size(kReaders)];
    read(fuzz::AsText(data + 1, size - 1));
    return 0;
}
