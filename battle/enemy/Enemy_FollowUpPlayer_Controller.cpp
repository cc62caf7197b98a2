#include "battle/enemy/Enemy_FollowUpPlayer_Controller.h"

#include "battle/stage/GamePlay_LoadCharacter.h"
#include "engine/object/GameObject.h"

void Enemy_FollowUpPlayer_Controller::Awake() {
    if (!motor) motor = gameObject().GetComponent<Enemy_Motor>();
}

void Enemy_FollowUpPlayer_Controller::OnObjectInited() {
    if (!motor) return;
    // Without a hero in play the enemy aims at where it stands, which holds it still.
    motor->SetTarget([this] {
        const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
        return hero ? hero->transform().position() : transform().position();
    });
}
