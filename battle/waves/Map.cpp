/*
 * Publishes the stage's play area through a shared instance set in Awake, and reads its bounds
 * from the box collider on every call.
 */
#include "battle/waves/Map.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void Map::Awake() {
    Instance = this;
    // A box given through Apply wins over the one on this object.
    if (!mapArea) mapArea = gameObject().GetComponent<engine::BoxCollider2D>();
    if (!mapArea) engine::LogError("Map '{}' has no area box: nothing will keep to its bounds", gameObject().name);
}

void Map::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::Bounds Map::bounds() const { return mapArea ? mapArea->bounds() : engine::Bounds(); }
