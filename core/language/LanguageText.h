#pragma once
// A label that shows a keyed text in the chosen language, filled into `formats` when the text has
// {0} places, and follows every change of language.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"

namespace engine {
class Text;
}

namespace language {

class LanguageText : public engine::Behaviour {
public:
    struct Def {
        std::string key;
        std::vector<std::string> formats;
    };
    void Apply(const Def& def) {
        key = def.key;
        formats = def.formats;
    }

    std::string key;
    std::vector<std::string> formats;
    // The label on this object; found on first use when not set.
    engine::Ref<engine::Text> text;

    // Without a label, or with an empty key, nothing changes.
    void SetText();

    void Start() override;
    void OnDestroy() override;

private:
    engine::NotCopied<engine::ListenerId> listener_;
};

}  // namespace language
