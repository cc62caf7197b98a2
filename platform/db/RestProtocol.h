#pragma once
// Names both ends of the REST protocol agree on.
#include <string>
#include <string_view>

namespace platform::db::rest {

// The public REST protocol of hosted JSON-tree databases, spelled as those services spell it, so
// db.url may name a hosted database as well as the emulator. A GET carrying this header (value
// "true") is answered with the node's entity tag in ETag.
inline constexpr std::string_view kEtagRequestHeader = "X-Firebase-ETag";
inline constexpr std::string_view kIfMatchHeader = "if-match";
inline constexpr std::string_view kEtagHeader = "ETag";
// The query parameter some services want the credential in; redacted wherever a URL is logged.
inline constexpr std::string_view kAuthParam = "auth";

// The URL with the values of credential parameters (auth, access_token) replaced by ***.
std::string RedactUrl(std::string_view url);

}  // namespace platform::db::rest
