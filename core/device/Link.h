#pragma once
// The game's two web addresses: its page in the app store and its privacy policy. The hosts are
// content (settings/Links.json); the store page carries the application identifier.
#include <string>
#include <string_view>

class Link {
public:
    // "<store>/store/apps/details?id=<application id>"
    static std::string linkGame();
    static std::string linkPrivacy();
    // In the player's browser; false (logged) when the address is refused or nothing can open it.
    static bool Open(std::string_view url);
};
