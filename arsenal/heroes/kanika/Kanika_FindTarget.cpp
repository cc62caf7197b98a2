#include "arsenal/heroes/kanika/Kanika_FindTarget.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 Kanika_FindTarget::posCheck() const {
    // Outside a stage (no loader) the finder's own place stands in for the hero's.
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    return GameExtension::ToPosition2D(hero ? hero->transform().position() : transform().position());
}
