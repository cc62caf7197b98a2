#pragma once
// Opens a web address in the player's browser. Only a checked http(s) address is ever passed on,
// as a single argument to the opener program, never through a shell.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlOpener {
public:
    // Headless runs record the address and launch nothing.
    explicit UrlOpener(bool launch) : launch_(launch) {}

    // False (logged) for anything but http(s):// of at most 2 KiB without spaces or control
    // characters, and when no opener program exists.
    bool Open(std::string_view url);
    const std::vector<std::string>& Opened() const { return opened_; }

    static bool IsAcceptable(std::string_view url);

private:
    bool launch_;
    std::vector<std::string> opened_;
};

}  // namespace platform
