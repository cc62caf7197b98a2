#include "battle/pickups/ItemMagnet.h"

#include "battle/pickups/ItemDiamond.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "engine/object/Transform.h"

void ItemMagnet::Use() {
    AudioManager::PlaySoundStatic("absorb");
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero || !GamePlay_Controller::Instance) return;
    // The list keeps gems already back in their pool; only those on the field may fly.
    for (auto& ref : GamePlay_Controller::Instance->listDiamond) {
        ItemDiamond* gem = ref.Get();
        if (gem && gem->gameObject().activeInHierarchy()) gem->Pick(hero->transform());
    }
}
