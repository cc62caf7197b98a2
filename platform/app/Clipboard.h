#pragma once
// Text to and from the system clipboard: SDL's with a window, a process-local one headless.
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
public:
    explicit Clipboard(bool useSystem) : system_(useSystem) {}

    // At most 64 KiB and no NUL; false (logged) otherwise.
    bool SetText(std::string_view text);
    std::string Text() const;

private:
    bool system_;
    std::string local_;
};

}  // namespace platform
