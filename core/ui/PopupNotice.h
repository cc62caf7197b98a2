#pragma once
// The popup "NoticePopup": a message, closed by its own button.
#include <string_view>

#include "core/ui/IPopup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class PopupNotice : public engine::Behaviour, public IPopup {
public:
    engine::Ref<engine::Text> describeText;

    void Show(std::string_view text);

    void InitPopup() override {}
};
