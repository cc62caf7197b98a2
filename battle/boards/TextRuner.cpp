#include "battle/boards/TextRuner.h"

#include <utility>

#include "core/audio/AudioManager.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"

namespace {

// Bytes of the letter that starts at `at`; a letter is never cut in half on the screen.
std::size_t LetterLength(const std::string& text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

}  // namespace

void TextRuner::SetText(const std::string& line, std::function<void()> done) {
    text = line;
    callBack = std::move(done);
    StopCoroutine(*typing_);
    shown_->clear();
    Show();
    activate = true;
    *typing_ = StartCoroutine(IETyping(this));
    // An object that is off cannot type; it shows the line whole instead of nothing.
    if (!typing_->IsRunning() && activate) Finish();
}

void TextRuner::Ignore() {
    StopCoroutine(*typing_);
    Finish();
}

void TextRuner::Show() {
    if (engine::Text* l = label.Get()) l->SetText(*shown_);
}

void TextRuner::Finish() {
    *shown_ = text;
    Show();
    activate = false;
    // Copied first: the call may set another line.
    if (auto done = callBack) done();
}

engine::Routine TextRuner::IETyping(TextRuner* self) {
    std::size_t at = 0;
    float owed = 0.0f;
    while (at < self->text.size()) {
        const std::size_t length = LetterLength(self->text, at);
        self->shown_->append(self->text, at, length);
        at += length;
        self->Show();
        AudioManager::PlaySoundStatic("key_board");
        owed += self->timeJump;
        // A frame longer than a letter types the letters it owes at once.
        while (owed > 0.0f) {
            co_await engine::NextFrame();
            owed -= engine::Time::unscaledDeltaTime();
        }
    }
    self->Finish();
}
