/*
 * Sets z every frame by comparing y with the hero position saved in Start: 1 above, -1 below, 0
 * level.
 */
#include "battle/damage/CharacterSortingPos.h"

#include "battle/loading/GamePlay_LoadCharacter.h"

void CharacterSortingPos::Start() {
    if (engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) playerPos = hero->transform().position();
}

void CharacterSortingPos::Update() {
    if (!playerPos) return;
    engine::Vector3 p = transform().position();
    p.z = p.y > playerPos->y ? 1.0f : (p.y < playerPos->y ? -1.0f : 0.0f);
    transform().SetPosition(p);
}
