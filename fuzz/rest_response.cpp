// The REST backend's reading of an answer: a status code, an entity tag, a body and the declared
// Content-Length, from any bytes. A success is Ok with the body's value or BadResponse; other codes
// are Denied or ServerError with a printable detail; the cap on a declared length holds.
#include "fuzz/FuzzTarget.h"
#include "platform/db/RestAnswer.h"
#include "platform/db/ValueJson.h"

#include <string>

namespace {

using platform::db::DbStatus;
namespace rest = platform::db::rest;

// The decimal text's number is above the cap, worked out digit by digit so no size can overflow.
bool DigitsAbove(std::string_view digits, std::size_t cap) {
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    const std::string limit = std::to_string(cap);
    if (digits.size() != limit.size()) return digits.size() > limit.size();
    return digits > std::string_view(limit);
}

}  // namespace

FUZZ_TARGET(rest_response) {
    std::string_view in = fuzz::AsText(data, size);
    auto take = [&](std::size_t n) {
        n = std::min(n, in.size());
        std::string_view part = in.substr(0, n);
        in.remove_prefix(n);
        return part;
    };
    auto byte = [&]() -> unsigned { return in.empty() ? 0u : static_cast<unsigned char>(take(1)[0]); };

    const std::string_view declared = take(byte() % 32);
    const bool over = rest::DeclaresOverCap(declared, 4096);
    FUZZ_CHECK(over == (!declared.empty() && DigitsAbove(declared, 4096)));

    const int code = 100 + static_cast<int>((byte() << 8 | byte()) % 500);
    const std::string_view etag = take(byte() % 64);
    const std::string_view body = in;

    const rest::Answer answer = rest::ReadAnswer(code, etag, body);
    FUZZ_CHECK(answer.code == code);
    FUZZ_CHECK(answer.etag == etag);
    if (code >= 200 && code < 300) {
        FUZZ_CHECK(answer.status == DbStatus::Ok || answer.status == DbStatus::BadResponse);
        FUZZ_CHECK((answer.status == DbStatus::Ok) == answer.value.has_value());
    } else {
        FUZZ_CHECK(answer.status == ((code == 401 || code == 403) ? DbStatus::Denied : DbStatus::ServerError));
    }
    for (const char c : answer.detail) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    if (answer.value) {
        // What the backend hands on writes back to text that reads as the same value.
        const std::string text = platform::db::CanonicalJson(*answer.value);
        auto again = platform::db::ParseJson(text);
        FUZZ_CHECK(again.value.has_value());
        FUZZ_CHECK(platform::db::CanonicalJson(platform::db::Normalise(*again.value)) == text);
    }
    return 0;
}
