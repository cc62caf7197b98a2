#include "content/battle/StageTemplates.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/waves/BarrierSettings.h"
#include "battle/waves/BossBarrier.h"
#include "battle/waves/DiamondSpawner.h"
#include "battle/waves/EnemyDirectionSpawner.h"
#include "battle/waves/EnemySpawner.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "battle/waves/Map.h"
#include "battle/waves/PoisonSpawner.h"
#include "battle/waves/WarningManager.h"
#include "battle/waves/Wall.h"
#include "content/battle/FieldTemplates.h"
#include "content/battle/FighterKit.h"
#include "content/battle/VehicleTemplates.h"
#include "content/scenes/SceneKit.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kAssetFile = "battle/StageTemplates.json";

// Each stage's ground: its size and its colour. The smallest still leaves the zoomed-out play
// view and the boss fence well inside.
struct MapLook {
    Vector2 size;
    std::uint32_t ground;
};
constexpr std::array<MapLook, 10> kMaps{{
    {{40, 56}, 0x5d8a4eff},   // meadow
    {{44, 60}, 0x8a7a4eff},   // dry grass
    {{48, 64}, 0x4e7a8aff},   // marsh
    {{44, 72}, 0x9a8464ff},   // desert road
    {{52, 68}, 0x6e6e78ff},   // ruins
    {{56, 72}, 0x4f6b3fff},   // forest
    {{48, 80}, 0x7d5a50ff},   // canyon
    {{60, 76}, 0x5a6d8cff},   // frost
    {{64, 80}, 0x6b4f6bff},   // cursed land
    {{68, 88}, 0x5a3a3aff},   // volcano
}};
// The start stays clear of decoration within this distance, so the first steps read as open.
constexpr float kClearRadius = 6.0f;
constexpr float kEdgeThickness = 1.0f;

using fighters::Child;

GameObject& Root(const char* name, GameObject* parent, int layer = 0) {
    return GameObject::Create(name, {.parent = parent ? &parent->transform() : nullptr, .layer = layer});
}

void LoadAssets() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::optional<std::string> text = engine::Resources::ReadContentFile(kAssetFile);
    // Without the file the sprites draw as labelled boxes and the banners stay up; play goes on.
    if (!text) return;
    engine::Sprites::LoadLibrary(*text, kAssetFile);
    engine::AnimationAssets::AddControllers(engine::ParseAnimatorControllers(*text, kAssetFile));
}

// A fixed scatter per stage, so a stage looks the same every time and across machines.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    float Next(float lo, float hi) {
        state_ = state_ * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    unsigned state_;
};

GameObject& MakeMap(int stage) {
    const MapLook& look = kMaps[static_cast<std::size_t>(stage - 1)];
    const std::string name = "Map" + std::to_string(stage);
    GameObject& map = GameObject::Create(name);
    auto& area = map.AddComponent<engine::BoxCollider2D>({.size = look.size, .isTrigger = true});
    // The area only gives the bounds; out of the physics world it touches no body.
    area.SetEnabled(false);
    map.AddComponent<Map>({.mapArea = &area});

    GameObject& ground = Child("Ground", map);
    ground.AddComponent<SpriteRenderer>({.sprite = "stage_ground", .color = Color::FromRgba32(look.ground),
                                         .sortingLayer = "Background", .sortingOrder = 0,
                                         .drawMode = engine::SpriteDrawMode::Tiled, .size = look.size});

    // A dark frame just outside the walkable ground marks the map's end.
    const Vector2 half = look.size * 0.5f;
    const float t = kEdgeThickness;
    struct Edge {
        const char* name;
        Vector2 at;
        Vector2 size;
    };
    const Edge edges[] = {{"EdgeTop", {0, half.y + t / 2}, {look.size.x + 2 * t, t}},
                          {"EdgeBottom", {0, -half.y - t / 2}, {look.size.x + 2 * t, t}},
                          {"EdgeLeft", {-half.x - t / 2, 0}, {t, look.size.y}},
                          {"EdgeRight", {half.x + t / 2, 0}, {t, look.size.y}}};
    for (const Edge& e : edges) {
        GameObject& edge = Child(e.name, map);
        edge.transform().SetLocalPosition({e.at.x, e.at.y, 0});
        edge.AddComponent<SpriteRenderer>({.sprite = "stage_edge", .sortingLayer = "Background", .sortingOrder = 2,
                                           .drawMode = engine::SpriteDrawMode::Tiled, .size = e.size});
    }

    // Rocks and tufts scattered over the ground: something passes under the hero as it walks.
    GameObject& decor = Child("Decor", map);
    Scatter scatter(static_cast<unsigned>(stage));
    const int count = static_cast<int>(look.size.x * look.size.y / 24.0f);
    for (int i = 0; i < count; ++i) {
        const float x = scatter.Next(-half.x + 1, half.x - 1);
        const float y = scatter.Next(-half.y + 1, half.y - 1);
        const float size = scatter.Next(0.7f, 1.4f);
        if (x * x + y * y < kClearRadius * kClearRadius) continue;
        const bool rock = i % 3 == 0;
        GameObject& prop = Child(rock ? "Rock" : "Tuft", decor);
        prop.transform().SetLocalPosition({x, y, 0});
        prop.transform().SetLocalScale({size, size, 1});
        prop.AddComponent<SpriteRenderer>({.sprite = rock ? "stage_rock" : "stage_tuft", .sortingLayer = "Background",
                                            .sortingOrder = 1});
    }
    PlaceFieldObjects(map, stage, half.x, half.y);
    AddVehicleParking(map, stage, half.x, half.y);
    return map;
}

// Spawn points spread along the spawner's right axis, `gap` apart: each runs along the spawner's
// up axis.
GameObject& MakeDirectionSpawner(const char* name, const char* enemy, float degrees, int points, float gap) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
    o.AddComponent<EnemyDirectionSpawner>({.enemySource = NamedTemplate(enemy)});
    const float first = -gap * static_cast<float>(points - 1) / 2.0f;
    for (int i = 0; i < points; ++i) {
        GameObject& point = Child(("Point" + std::to_string(i)).c_str(), o);
        point.transform().SetLocalPosition({first + gap * static_cast<float>(i), 0, 0});
    }
    return o;
}

GameObject& MakeWarningMarker() {
    GameObject& o = GameObject::Create("WarningDirection", {.layer = engine::LayerMask::NameToLayer("UI")});
    o.AddComponent<SpriteRenderer>({.sprite = "stage_warning", .sortingLayer = "UI", .sortingOrder = 10});
    o.AddComponent<engine::Animator>({.controller = "StageWarningMarker"});
    return o;
}

GameObject& Banner(GameObject& canvas, const char* name, const char* key, const Color& color, const char* controller) {
    GameObject& banner = kit::Box(name, canvas, {0.5f, 0.5f}, {0, 240}, {1000, 220}, false);
    kit::Paint(banner, color, "stage_banner").raycastTarget = false;
    kit::Localised(kit::Fill("Label", banner, 20), key, 72).bold = true;
    banner.AddComponent<engine::Animator>({.controller = controller});
    return banner;
}

}  // namespace

void RegisterStageTemplates() {
    LoadAssets();
    for (int stage = 1; stage <= static_cast<int>(kMaps.size()); ++stage) {
        engine::Templates::Register("Map" + std::to_string(stage), [stage]() -> GameObject& { return MakeMap(stage); });
    }
    engine::Templates::Register("EnemyDirectionSpawner1", []() -> GameObject& {
        return MakeDirectionSpawner("EnemyDirectionSpawner1", "EnemyDirection1", 0.0f, 7, 1.6f);
    });
    engine::Templates::Register("EnemyDirectionSpawner2", []() -> GameObject& {
        return MakeDirectionSpawner("EnemyDirectionSpawner2", "EnemyDirection2", -90.0f, 9, 2.0f);
    });
    engine::Templates::Register("WarningDirection", []() -> GameObject& { return MakeWarningMarker(); });
}

GameObject& BuildSpawnEnemies(GameObject* parent, GameObject& bossWarning, GameObject& stageClearObj) {
    GameObject& o = Root("GamePlay_SpawnEnemies", parent);
    // The clearing takes enemies and their bullets only: an immune hero stands on "ImmunityEnemy"
    // and would be taken out of play with them.
    o.AddComponent<GamePlay_SpawnEnemies>(
        {.bossWarning = &bossWarning,
         .stageClearObj = &stageClearObj,
         .specialEnemySource = NamedTemplate("EnemySpecial"),
         .layerTargetClean = static_cast<int>(engine::LayerMask::GetMask("Enemy", "BulletEnemy"))});
    return o;
}

GameObject& BuildBossBarrier(GameObject* parent) {
    LoadAssets();
    const int wall = engine::LayerMask::NameToLayer("Wall");
    GameObject& root = Root("BossBarrier", parent, wall);
    GameObject& fence = Child("Barrier", root, false);
    auto& settings = fence.AddComponent<BarrierSettings>({.size = {kBossFenceWidth, kBossFenceHeight}});
    auto side = [&fence](const char* name, float degrees) -> GameObject* {
        GameObject& o = Child(name, fence);
        // A side's line runs along its up axis, so its right axis is the wall's normal.
        o.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
        o.AddComponent<SpriteRenderer>({.sprite = "stage_fence", .sortingLayer = "Default", .sortingOrder = -1,
                                        .drawMode = engine::SpriteDrawMode::Tiled});
        o.AddComponent<engine::EdgeCollider2D>();
        o.AddComponent<Wall>();
        return &o;
    };
    settings.top = side("Top", 90.0f);
    settings.left = side("Left", 0.0f);
    settings.bot = side("Bot", 90.0f);
    settings.right = side("Right", 0.0f);
    auto corner = [&fence](const char* name) -> GameObject* {
        GameObject& o = Child(name, fence);
        o.AddComponent<SpriteRenderer>({.sprite = "stage_fence_post", .sortingLayer = "Default", .sortingOrder = 0});
        return &o;
    };
    settings.topLeft = corner("TopLeft");
    settings.topRight = corner("TopRight");
    settings.botRight = corner("BotRight");
    settings.botLeft = corner("BotLeft");
    settings.Generate();
    root.AddComponent<BossBarrier>({.barrier = &fence});
    return root;
}

GameObject& BuildWarningManager(GameObject* parent) {
    GameObject& o = Root("WarningManager", parent, engine::LayerMask::NameToLayer("UI"));
    o.AddComponent<WarningManager>({.warningSource = NamedTemplate("WarningDirection")});
    return o;
}

GameObject& BuildEnemySpawner(GameObject* parent) {
    GameObject& o = Root("EnemySpawner", parent);
    o.AddComponent<EnemySpawner>();
    return o;
}

GameObject& BuildDiamondSpawner(GameObject* parent, const std::string& diamondSource) {
    GameObject& o = Root("DiamondSpawner", parent);
    o.AddComponent<DiamondSpawner>({.diamondSource = NamedTemplate(diamondSource)});
    return o;
}

GameObject& BuildPoisonSpawner(GameObject* parent, const std::string& poisonSource) {
    GameObject& o = Root("PoisonSpawner", parent);
    // Per tick of the pool: standing in one for two seconds costs a fresh hero about a sixth of
    // its health on the first stage.
    o.AddComponent<PoisonSpawner>(
        {.poisonSource = NamedTemplate(poisonSource), .timeSpawns = {5.0f, 10.0f}, .damage = 8.0f, .timeLife = 4.0f, .range = 1.5f});
    return o;
}

GameObject& BuildBossWarning(GameObject& canvas) {
    LoadAssets();
    GameObject& banner = Banner(canvas, "BossWarning", "wave_boss_warning", Color::FromRgba32(0xc0392bee), "BossWarningBanner");
    // The banner's animation ends on "Off": the wave spawner waits for it to hide.
    banner.AddComponent<AnimatorEventCatcher>();
    return banner;
}

GameObject& BuildStageClear(GameObject& canvas) {
    LoadAssets();
    return Banner(canvas, "StageClear", "wave_stage_clear", Color::FromRgba32(0xd4a017ee), "StageClearBanner");
}

}  // namespace content
