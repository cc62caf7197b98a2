#pragma once
// Sprites by tag (the built-in country flags): `tags[i]` names `sprites[i]`. The asset
// "SpriteLibraryAsset" is read on first use.
#include "core/tables/TableReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

struct SpriteLibraryAsset {
    // Sprite names.
    std::vector<std::string> sprites;
    std::vector<std::string> tags;

    // The sprite of the first tag that equals `tag`; null when there is none, or the tag has no
    // sprite beside it.
    engine::Sprite* GetSprite(std::string_view tag) const;

    static SpriteLibraryAsset* Instance();

    void ReadFields(const TableReader& in) {
        in.Read("sprites", sprites);
        in.Read("tags", tags);
    }
};
