#include "battle/enemy/Enemy_Manager.h"

#include <algorithm>

#include "battle/run/GamePlay_Data.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "engine/object/GameObject.h"

void Enemy_Manager::OnEnable() {
    if (GamePlay_SpawnEnemies::Instance) GamePlay_SpawnEnemies::Instance->enemiesActivate.emplace_back(&gameObject());
}

void Enemy_Manager::OnDisable() {
    if (GamePlay_SpawnEnemies::Instance) {
        auto& list = GamePlay_SpawnEnemies::Instance->enemiesActivate;
        // Only this entry: a list with a stale empty one keeps it for its owner to see.
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& r) { return r.Get() == &gameObject(); });
        if (it != list.end()) list.erase(it);
    }
    GamePlay_Data::SetCountEnemiesKilled(GamePlay_Data::CountEnemiesKilled() + 1);
}
