/*
 * Finds a sprite by its tag, matching two parallel lists by index.
 */
#include "core/tables/SpriteLibraryAsset.h"

#include "core/tables/TableAssets.h"
#include "engine/render/Sprites.h"

engine::Sprite* SpriteLibraryAsset::GetSprite(std::string_view tag) const {
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i] != tag) continue;
        // The first equal tag settles the search: without a sprite name beside it, a later
        // duplicate is not tried.
        if (i >= sprites.size() || sprites[i].empty()) return nullptr;
        return engine::Sprites::Get(sprites[i]);
    }
    return nullptr;
}

SpriteLibraryAsset* SpriteLibraryAsset::Instance() { return TableAssets::Load<SpriteLibraryAsset>("SpriteLibraryAsset"); }
