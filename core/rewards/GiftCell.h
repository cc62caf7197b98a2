#pragma once
// The reward cell's count. A single item shows no number; more show as a short number (1.5k).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

class GiftCell : public engine::Behaviour {
public:
    // The text of the cell's count label; a cell made without a label leaves it empty (nullopt)
    // and shows no count at all.
    std::optional<std::string> countText;
    // The label that shows the count on screen, followed by `what` (an inline icon or a word).
    engine::Ref<engine::Text> label;
    std::string what;

    void SetCount(int count);
    // What the label shows for a count.
    static std::string CountText(int count);
};
