/*
 * Registers each pickup as a template built on one common base: a small trigger on the "Item"
 * layer, a sprite and the item's component. Pickup makes that base and hands the typed component
 * back, so a builder can set what differs, such as experience, gold or an icon. Kinds with nothing
 * to set go through RegisterPlain, and the gems come from a table.
 */
#include "content/battle/PickupTemplates.h"

#include <string>

#include "battle/pickups/ItemAncientCoin.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/pickups/ItemEquipment.h"
#include "battle/pickups/ItemGem.h"
#include "battle/pickups/ItemGold.h"
#include "battle/pickups/ItemMagnet.h"
#include "battle/pickups/ItemMeat.h"
#include "content/battle/FighterKit.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using engine::GameObject;
using namespace fighters;

struct Gem {
    // Serves both as the template's name and as the gem's type, so renaming a gem changes both.
    const char* name;
    const char* sprite;
    int exp;
};
// The large gems are rarer and worth a handful of small ones.
constexpr Gem kGems[] = {{"ItemDiamond1", "diamond_blue", 20}, {"ItemDiamond2", "diamond_green", 60}, {"ItemDiamond3", "diamond_red", 150}};

// The component comes back through item because the return value is the object itself; the
// caller's pointer is overwritten.
template <typename T>
GameObject& Pickup(const std::string& name, const char* sprite, T*& item) {
    GameObject& o = GameObject::Create(name, {.layer = Layer("Item")});
    o.AddComponent<engine::CircleCollider2D>({.radius = 0.2f, .isTrigger = true});
    Sprite(o, sprite, "Default");
    item = &o.AddComponent<T>();
    return o;
}

template <typename T>
void RegisterPlain(const char* name, const char* sprite) {
    // The lambda copies the two pointers, not the text, so name and sprite must outlive the
    // template. String literals do.
    engine::Templates::Register(name, [name, sprite]() -> GameObject& {
        // Needed only to satisfy Pickup's last parameter; the component keeps its defaults.
        T* item = nullptr;
        return Pickup<T>(name, sprite, item);
    });
}

GameObject& MakeGem(const Gem& gem) {
    ItemDiamond* item = nullptr;
    GameObject& o = Pickup<ItemDiamond>(gem.name, gem.sprite, item);
    // Kills count the gems on the field by the template's name, so the kind is that name.
    item->type = gem.name;
    item->exp = gem.exp;
    // Child 0 is the drawing that Sprite added, so the gem's picture turns and its trigger does
    // not. Adding another child before that call would shift the index.
    item->rotateObjs.emplace_back(&o.transform().GetChild(0));
    return o;
}

}  // namespace

void RegisterPickupTemplates() {
    LoadAssets();
    RegisterEach(kGems, MakeGem);
    engine::Templates::Register("ItemGold", []() -> GameObject& {
        ItemGold* item = nullptr;
        GameObject& o = Pickup<ItemGold>("ItemGold", "item_gold", item);
        item->gold = 5;
        return o;
    });
    RegisterPlain<ItemGem>("ItemGem", "item_gem");
    RegisterPlain<ItemAncientCoin>("ItemAncientCoin", "item_ancient_coin");
    RegisterPlain<ItemMeat>("ItemMeat", "item_meat");
    RegisterPlain<ItemMagnet>("ItemMagnet", "item_magnet");
    engine::Templates::Register("ItemEquipment", []() -> GameObject& {
        ItemEquipment* item = nullptr;
        GameObject& o = Pickup<ItemEquipment>("ItemEquipment", "item_equipment", item);
        // The drawn piece's own icon replaces the crate look.
        item->icon = o.transform().GetChild(0).gameObject().GetComponent<engine::SpriteRenderer>();
        return o;
    });
}

}  // namespace content
