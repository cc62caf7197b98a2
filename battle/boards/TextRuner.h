#pragma once
// Types a line into its label letter by letter on the real clock, so a line spoken while play is
// paused still runs. Letters come as fast as the real time allows, however long a frame lasts.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"
#include "engine/ui/Text.h"

class TextRuner : public engine::Behaviour {
public:
    struct Def {
        engine::Text* label = nullptr;
        float timeJump = 0.01f;
    };
    void Apply(const Def& def) {
        label = def.label;
        timeJump = def.timeJump;
    }

    std::string text;
    std::function<void()> callBack;
    // Real seconds per letter.
    float timeJump = 0.01f;
    // Typing is running.
    bool activate = false;
    engine::Ref<engine::Text> label;

    void SetText(const std::string& line, std::function<void()> done = {});
    // The whole line at once.
    void Ignore();

    // What the label shows now.
    const std::string& shown() const { return *shown_; }

private:
    void Show();
    void Finish();
    static engine::Routine IETyping(TextRuner* self);

    engine::NotCopied<std::string> shown_;
    engine::NotCopied<engine::Coroutine> typing_;
};
