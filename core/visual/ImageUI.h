#pragma once
// An interface image that shows one of its sprites by index (states of a badge, a tab, a rank).
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Image;
}

class ImageUI : public engine::Behaviour {
public:
    struct Def {
        std::vector<std::string> sprs{};
        bool updateImage = true;
    };
    ImageUI() = default;
    explicit ImageUI(const Def& d) : sprs(d.sprs), updateImage(d.updateImage) {}

    // Sprite names of the content's sprite library.
    std::vector<std::string> sprs;
    // Takes each sprite's own size; off keeps the image's size.
    bool updateImage = true;
    // The object's own image when empty.
    engine::Ref<engine::ui::Image> image;

    // An index outside the list is reported once and changes nothing.
    void SetIndex(int index);
};
