#pragma once
// Web addresses as the platform accepts them, and the one formatter every log line uses, which
// hides credentials carried in the query.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Url {
    std::string scheme;  // "http" or "https"
    std::string host;    // without brackets for IPv6
    int port = 0;
    std::string target;  // path and query, at least "/"

    bool Secure() const { return scheme == "https"; }
    // 127.0.0.0/8 or ::1 written as a literal (a name could resolve anywhere).
    bool HostIsLoopbackLiteral() const;
    // "scheme://host:port", for opening a connection.
    std::string Origin() const;
};

// http(s) only, at most 2 KiB, no spaces, control characters or user information; none otherwise.
std::optional<Url> ParseUrl(std::string_view text);

// The address with the values of the auth and access_token query parameters printed as ***.
std::string UrlForLog(std::string_view url);

}  // namespace platform
