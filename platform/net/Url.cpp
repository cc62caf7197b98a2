/*
 * Splits web addresses into the parts needed to open a connection, and prepares addresses for the
 * log. ParseUrl refuses what it does not accept instead of repairing it, and fills in the scheme's
 * default port and a leading slash. UrlForLog works on the raw text, so it also handles addresses
 * that ParseUrl would refuse.
 */
#include "platform/net/Url.h"

#include <arpa/inet.h>

#include <charconv>

namespace platform {
namespace {

constexpr std::size_t kMaxUrlBytes = 2048;

// Folds ASCII letters only, whatever the locale; `lowered` must already be in lower case.
bool IsLower(std::string_view a, std::string_view lowered) {
    if (a.size() != lowered.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowered[i]) return false;
    }
    return true;
}

}  // namespace

bool Url::HostIsLoopbackLiteral() const {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

std::string Url::Origin() const {
    bool v6 = host.find(':') != std::string::npos;
    return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<Url> ParseUrl(std::string_view text) {
    if (text.empty() || text.size() > kMaxUrlBytes) return std::nullopt;
    for (unsigned char c : text) {
        // Refusing control characters keeps line breaks out of whatever is later built from the
        // parts. Non-ASCII text has to arrive already encoded.
        if (c <= 0x20 || c == 0x7F || c >= 0x80) return std::nullopt;
    }
    auto sep = text.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    Url url;
    std::string_view scheme = text.substr(0, sep);
    if (IsLower(scheme, "http")) {
        url.scheme = "http";
        url.port = 80;
    } else if (IsLower(scheme, "https")) {
        url.scheme = "https";
        url.port = 443;
    } else {
        return std::nullopt;
    }
    std::string_view rest = text.substr(sep + 3);
    auto slash = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, slash);
    std::string_view target = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view hostPart = authority;
    std::string_view portPart;
    if (authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        hostPart = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portPart = after.substr(1);
        }
    } else {
        auto colon = authority.rfind(':');
        if (colon != std::string_view::npos) {
            hostPart = authority.substr(0, colon);
            portPart = authority.substr(colon + 1);
        }
        // A colon left after splitting at the last one means an IPv6 address without brackets,
        // where the start of the port would be ambiguous.
        if (hostPart.find(':') != std::string_view::npos) return std::nullopt;
    }
    if (hostPart.empty()) return std::nullopt;
    // An empty port, as in "host:", keeps the scheme's default.
    if (!portPart.empty()) {
        int port = 0;
        auto [end, ec] = std::from_chars(portPart.data(), portPart.data() + portPart.size(), port);
        // The end check refuses trailing text such as "80x", which from_chars alone would accept
        // as 80.
        if (ec != std::errc{} || end != portPart.data() + portPart.size() || port < 1 || port > 65535) {
            return std::nullopt;
        }
        url.port = port;
    }
    url.host = std::string(hostPart);
    // The fragment never goes on the wire.
    auto hash = target.find('#');
    if (hash != std::string_view::npos) target = target.substr(0, hash);
    url.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    return url;
}

std::string UrlForLog(std::string_view url) {
    auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, query + 1));
    std::string_view rest = url.substr(query + 1);
    std::string_view fragment;
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = rest.substr(hash);
        rest = rest.substr(0, hash);
    }
    bool first = true;
    while (true) {
        auto amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        if (!first) out += '&';
        first = false;
        auto eq = pair.find('=');
        std::string_view name = pair.substr(0, eq);
        if (eq != std::string_view::npos && (IsLower(name, "auth") || IsLower(name, "access_token"))) {
            out += std::string(name) + "=***";
        } else {
            out += std::string(pair);
        }
        // Tested after the pair is written, so the last one is included and a trailing "&"
        // survives.
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return out + std::string(fragment);
}

}  // namespace platform
