/*
 * Keeps a local copy of each accepted text and passes it on to SDL when the system clipboard is
 * wanted and video is initialised; reads choose their source by the same test.
 */
#include "platform/app/Clipboard.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace platform {
namespace {
constexpr std::size_t kMaxBytes = 64 * 1024;

bool SystemClipboard(bool wanted) { return wanted && SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool Clipboard::SetText(std::string_view text) {
    // SDL receives a C string, so an embedded NUL would cut the text short there.
    if (text.size() > kMaxBytes || text.find('\0') != std::string_view::npos) {
        engine::LogWarning("platform.clipboard: text of {} bytes refused (at most 64 KiB, no NUL)", text.size());
        return false;
    }
    // Stored before SDL is asked, so the local copy changes even when SDL refuses.
    local_.assign(text);
    if (SystemClipboard(system_) && SDL_SetClipboardText(local_.c_str()) != 0) {
        engine::LogWarning("platform.clipboard: the system clipboard refused the text: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::Text() const {
    if (!SystemClipboard(system_)) return local_;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace platform
