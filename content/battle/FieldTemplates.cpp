/*
 * Builds the crates, talent boxes, traps and bomb pickup, and lays the first three out on a stage.
 * Each Make function taking a parent serves two callers: the templates pass none, while
 * PlaceFieldObjects calls it directly with the map's "Field" object, so placed objects are built
 * afresh and not drawn from a template. Crates look up their drops, explosion and equipment by
 * template name, so those must be registered before a crate is built. Both public functions load
 * the drawings first, because the sprite library can be reset between stages.
 */
#include "content/battle/FieldTemplates.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "battle/pickups/ItemBomb.h"
#include "battle/pickups/ItemBox.h"
#include "battle/pickups/TalentSpinBox.h"
#include "battle/pickups/TrapBombEnemy.h"
#include "content/battle/FighterKit.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprites.h"

namespace content {

namespace {

using engine::GameObject;
using namespace fighters;

constexpr const char* kSprites = "battle/field_sprites.json";

// One sprite, "field_crate", answers for the whole file, so it has to stay in it. After a failed
// read it is still absent, so the next call tries again and reports again.
void LoadSprites() {
    // The sprite library may have been reset since the last stage.
    if (engine::Sprites::Find("field_crate")) return;
    if (std::optional<std::string> text = engine::Resources::ReadContentFile(kSprites)) {
        engine::Sprites::LoadLibrary(*text, kSprites);
    } else {
        engine::LogError("content: {} is missing; crates, talent boxes and traps draw as labelled boxes", kSprites);
    }
}

struct Drop {
    const char* source;
    // The table's figures add up to 100 (45 + 20 + 12 + 10 + 8 + 5); to keep them true
    // percentages, raise one only by lowering another.
    int percentage;
};
// Gold most often, then what keeps the hero going; a bomb or a coin now and then.
constexpr Drop kCrateDrops[] = {{"ItemGold", 45}, {"ItemMeat", 20}, {"ItemMagnet", 12},
                                {"ItemGem", 10},  {"ItemBomb", 8},  {"ItemAncientCoin", 5}};

// The layer is given by name and not taken from the parent, so a crate stays on "Boss" whatever
// layer the map is on.
GameObject& Root(const char* name, GameObject* parent, const char* layer) {
    return GameObject::Create(name, {.parent = parent ? &parent->transform() : nullptr, .layer = Layer(layer)});
}

GameObject& MakeBomb() {
    GameObject& o = Root("ItemBomb", nullptr, "Item");
    o.AddComponent<engine::CircleCollider2D>({.radius = 0.2f, .isTrigger = true});
    Sprite(o, "item_bomb", "Default");
    o.AddComponent<ItemBomb>().layerTarget = FoeMask();
    return o;
}

GameObject& MakeCrate(GameObject* parent) {
    GameObject& o = Root("ItemBox", parent, "Boss");
    auto& col = o.AddComponent<engine::BoxCollider2D>({.size = {0.8f, 0.8f}});
    GameObject& body = Sprite(o, "field_crate", "Default");
    auto& box = o.AddComponent<ItemBox>();
    box.body = &body;
    box.col = &col;
    // These lookups run for every crate built, placed ones included, not once at registration.
    box.explosiveSource = engine::Templates::Get("BulletExplosion");
    box.equipmentItemSource = engine::Templates::Get("ItemEquipment");
    for (const Drop& drop : kCrateDrops) box.itemsSource.push_back({engine::Templates::Get(drop.source), drop.percentage});
    return o;
}

GameObject& MakeTalentBox(GameObject* parent) {
    GameObject& o = Root("TalentSpinBox", parent, "Boss");
    o.AddComponent<engine::BoxCollider2D>({.size = {0.9f, 0.9f}});
    Sprite(o, "field_talent_box", "Default");
    o.AddComponent<TalentSpinBox>();
    return o;
}

GameObject& MakeTrap(GameObject* parent) {
    GameObject& o = Root("TrapBombEnemy", parent, "Default");
    o.AddComponent<engine::CircleCollider2D>({.radius = 0.45f, .isTrigger = true});
    Sprite(o, "field_trap", "Background");
    o.AddComponent<TrapBombEnemy>().layerTarget = FoeMask();
    return o;
}

// A new kind needs its own branch in PlaceFieldObjects, where whatever is neither a crate nor a
// talent box becomes a trap.
enum class Kind { crate, talentBox, trap };
struct Spot {
    Kind kind;
    // Of the way from the start to the map's edge.
    float ring;
    // Counted from the map's positive x axis towards positive y, before the stage's turn is added.
    float degrees;
};
// The inner ring is met in the first minute's walk, the outer one by a hero that roams; the kinds
// alternate round each ring so that no two of one kind stand side by side.
constexpr Spot kSpots[] = {
    {Kind::crate, 0.35f, 0},       {Kind::talentBox, 0.35f, 120}, {Kind::crate, 0.35f, 240},
    {Kind::trap, 0.55f, 60},       {Kind::crate, 0.55f, 180},     {Kind::trap, 0.55f, 300},
    {Kind::crate, 0.75f, 30},      {Kind::trap, 0.75f, 90},       {Kind::crate, 0.75f, 150},
    {Kind::talentBox, 0.75f, 210}, {Kind::crate, 0.75f, 270},
};
// Each stage turns the rings by this much more than the one before.
constexpr float kTurnPerStage = 47.0f;

}  // namespace

void RegisterFieldTemplates() {
    LoadAssets();
    LoadSprites();
    // The bomb is one of the crate's drops, so it is registered ahead of the crate that asks for
    // it.
    engine::Templates::Register("ItemBomb", []() -> GameObject& { return MakeBomb(); });
    engine::Templates::Register("ItemBox", []() -> GameObject& { return MakeCrate(nullptr); });
    engine::Templates::Register("TalentSpinBox", []() -> GameObject& { return MakeTalentBox(nullptr); });
    engine::Templates::Register("TrapBombEnemy", []() -> GameObject& { return MakeTrap(nullptr); });
}

void PlaceFieldObjects(GameObject& map, int stage, float halfWidth, float halfHeight) {
    // The Make functions reload only the shared fighter drawings, through Sprite and LoadAssets;
    // the field's own drawings have to be checked here.
    LoadSprites();
    GameObject& field = GameObject::Create("Field", {.parent = &map.transform(), .layer = map.layer()});
    // Stage 1 turns by 47 degrees and stage 8 by 376, which is the same as 16. As 47 and 360 share
    // no factor, a turn comes round again only after 360 stages.
    const float turn = kTurnPerStage * static_cast<float>(stage);
    for (const Spot& spot : kSpots) {
        const float a = (spot.degrees + turn) * std::numbers::pi_v<float> / 180.0f;
        GameObject& o = spot.kind == Kind::crate       ? MakeCrate(&field)
                        : spot.kind == Kind::talentBox ? MakeTalentBox(&field)
                                                       : MakeTrap(&field);
        // Width and height are scaled apart, so on an oblong map the rings are ellipses. On stage
        // 1 with half sizes 20 and 10, the first crate stands at 47 degrees: x = 0.682 x 20 x 0.35
        // = 4.8 and y = 0.731 x 10 x 0.35 = 2.6.
        o.transform().SetLocalPosition({std::cos(a) * halfWidth * spot.ring, std::sin(a) * halfHeight * spot.ring, 0});
    }
}

}  // namespace content
