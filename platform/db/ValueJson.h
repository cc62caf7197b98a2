#pragma once
// JSON text for database values: parsing outside input within limits, the canonical text both
// backends give, the stored (normalised) form, write checks and entity tags.
#include "platform/db/Path.h"
#include "platform/db/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::db {

struct ParseLimits {
    std::size_t maxBytes = 16u << 20;
    int maxDepth = 64;  // enforced while parsing, so a deeper value is never built
};

struct ParseOutcome {
    std::optional<Value> value;  // none on error
    std::string error;
};

// Strict JSON: one value, nothing after it, valid UTF-8, no NaN or Infinity. A number without
// fraction or exponent that fits int64 is an integer; every other number is a double. A repeated
// member name keeps its last value.
ParseOutcome ParseJson(std::string_view text, const ParseLimits& limits = {});

// Minimal text, keys in byte order, integers as decimals, doubles as the shortest text that reads
// back as the same double (with ".0" when it would otherwise read as an integer), "null" for null.
std::string CanonicalJson(const Value& value);

// The value as the store keeps it and reads it back: null members and empty containers dropped
// recursively; arrays stay arrays while gap-free, else become objects keyed by index.
Value Normalise(const Value& value);

struct WriteLimits {
    int maxDepth = 32;
    std::size_t maxBytes = 4u << 20;  // of the canonical text
};

// Why a value may not be written (a key breaking the key rule, invalid UTF-8, a non-finite double,
// too deep or too large), or an empty string when it may.
std::string WriteProblem(const Value& value, const WriteLimits& limits = {});

// Hex of the first 16 bytes of SHA-256 over the canonical text; absent nodes have kNullEtag.
inline constexpr std::string_view kNullEtag = "null_etag";
std::string EntityTag(const Value& value);
std::string EntityTagOfCanonical(std::string_view canonical);

}  // namespace platform::db
