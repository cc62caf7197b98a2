#pragma once
// An image that shows one of a list of sprites by index: rank badges, star counts, tab icons.
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

class SpriteIndexImage : public Component {
public:
    struct Def {
        std::vector<std::string> sprites{};
        int index = 0;
    };
    SpriteIndexImage() = default;
    explicit SpriteIndexImage(const Def& d) : sprites(d.sprites), index_(d.index) {}

    std::vector<std::string> sprites;

    int index() const { return index_; }
    // Shows sprites[i] on the Image of this object. An index outside the list warns once and
    // leaves the picture as it was.
    void SetIndex(int i);

protected:
    void OnAttached() override { SetIndex(index_); }

private:
    int index_ = 0;
};

}  // namespace engine
