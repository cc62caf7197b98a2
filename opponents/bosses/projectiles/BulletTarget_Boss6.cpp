/*
 * Homes on the current hero and uses the given target only when there is none.
 */
#include "opponents/bosses/projectiles/BulletTarget_Boss6.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/object/GameObject.h"

void BulletTarget_Boss6::Fire(engine::Transform& target) {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    Home(hero ? hero->transform() : target);
}
