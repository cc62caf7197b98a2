/*
 * Sorts a delivered HTTP answer into a status, a value and an error text. ReadAnswer checks the
 * size, parses the body, then lets the code decide; for failures it asks ServerText for the
 * server's own message. The functions work only on their arguments, with no network access.
 */
#include "platform/db/RestAnswer.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/db/ValueJson.h"

namespace platform::db::rest {

namespace {

constexpr std::size_t kMaxDetailBytes = 200;

std::string Printable(std::string_view text) {
    std::string out;
    // Control characters, line breaks among them, become spaces, so server text can't split a log
    // line.
    for (const char c : text.substr(0, kMaxDetailBytes))
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
    return out;
}

}  // namespace

std::string ServerText(std::string_view body) {
    // The limits are tighter than for ordinary answers: an error body beyond 64 KiB is not
    // searched for text.
    auto parsed = ParseJson(body, {.maxBytes = 64 * 1024, .maxDepth = 4});
    if (parsed.value) {
        if (auto* text = (*parsed.value)["error"].AsString()) return Printable(*text);
    }
    return {};
}

Answer ReadAnswer(int code, std::string_view etag, std::string_view body) {
    Answer out;
    out.code = code;
    out.etag = std::string(etag);
    if (body.size() > kMaxResponseBytes) {
        out.status = DbStatus::BadResponse;
        out.detail = fmt::format("response over {} bytes", kMaxResponseBytes);
        return out;
    }
    auto parsed = ParseJson(body, {.maxBytes = kMaxResponseBytes});
    // A failure's body is kept too when it parses, whatever the code.
    if (parsed.value) out.value = Normalise(*parsed.value);
    if (code >= 200 && code < 300) {
        if (!out.value) {
            out.status = DbStatus::BadResponse;
            out.detail = fmt::format("response is not JSON ({})", Printable(parsed.error));
        }
        return out;
    }
    const std::string text = ServerText(body);
    out.detail = fmt::format("HTTP {}{}{}", code, text.empty() ? "" : ": ", text);
    out.status = (code == 401 || code == 403) ? DbStatus::Denied : DbStatus::ServerError;
    return out;
}

bool DeclaresOverCap(std::string_view contentLength, std::size_t cap) {
    if (contentLength.empty()) return false;
    std::size_t length = 0;
    const auto [end, ec] = std::from_chars(contentLength.data(), contentLength.data() + contentLength.size(), length);
    if (ec == std::errc::result_out_of_range) {
        // All digits, but more than a size can hold: over any cap.
        return end == contentLength.data() + contentLength.size();
    }
    // "12a" stops before the end and declares nothing; a length equal to the cap still passes.
    return ec == std::errc{} && end == contentLength.data() + contentLength.size() && length > cap;
}

}  // namespace platform::db::rest
