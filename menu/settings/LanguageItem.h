#pragma once
// One language of the language board, named in its own tongue and marked while chosen. Choosing
// it, even again, stores it and reloads the menu so every text is looked up anew.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"

namespace engine {
class Text;
}
class ImageUI;

class LanguageItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    // Sprite 0 not chosen, 1 chosen.
    engine::Ref<ImageUI> image;
    // A header name of the text tables.
    std::string language;

    void Start() override;
    void OnDestroy() override;
    void Setup();
    void Select();

private:
    engine::NotCopied<engine::ListenerId> listener_;
};
