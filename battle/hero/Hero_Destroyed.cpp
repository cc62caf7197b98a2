/*
 * Handles the hero's fall: the hero leaves play, a wreck takes its place, and the stage either
 * offers a revival or ends. The first part runs at once, while the choice comes after a pause in a
 * coroutine on the stage controller. The wreck is remembered until the next set-up, which hides
 * it.
 */
#include "battle/hero/Hero_Destroyed.h"

#include "battle/boards/BoardReborn.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "core/state/GameSetup.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"

void Hero_Destroyed::OnObjectInited() {
    if (engine::GameObject* wreck = destroyedObj.Get()) wreck->SetActive(false);
    destroyedObj = nullptr;
}

void Hero_Destroyed::OnKnockedDown() {
    if (auto* hub = GetComponent<ObjectInit>()) {
        hub->DestroyObject();
    } else {
        gameObject().SetActive(false);
    }
    // An empty soundDie falls back to a default sound.
    AudioManager::PlaySoundStatic(soundDie.empty() ? std::string_view("explosive_3") : std::string_view(soundDie));
    ShowWreck();
    EventDispatcher::PostEvent(EventID::RaphenDie);

    GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
    if (!controller) {
        engine::LogWarning("{}: fell outside a stage", gameObject().Path());
        return;
    }
    // A hero trial ends at once, with no pause and no revival.
    if (GameSetup::gameMode == GameMode::tryHero) {
        controller->EndGame(false);
        return;
    }
    // Runs on the controller because the hero has already left play, and its own coroutines would
    // stop with it. canReborn is passed by value, so changing the field later doesn't alter the
    // outcome of this fall.
    controller->StartCoroutine(IEAfterFall(controller, canReborn));
}

void Hero_Destroyed::ShowWreck() {
    if (!destroyedSource) return;
    const auto* motor = GetComponent<Hero_Motor>();
    // The motor's rotation is preferred so the wreck lies the way the hero was heading; without a
    // motor the object's own rotation serves.
    const engine::Quaternion rotation = motor ? motor->currentRotation() : transform().rotation();
    engine::GameObject* wreck = PoolingManager::GetObjectPooled(destroyedSource, transform().position());
    if (!wreck) return;
    wreck->transform().SetRotation(rotation);
    // Stored before the animation is looked up, so a wreck without a skeleton is still hidden at
    // the next set-up.
    destroyedObj = wreck;
    if (auto* skeleton = wreck->GetComponentInChildren<engine::SkeletonAnimator>()) skeleton->state().SetAnimation(1, "die", false);
}

engine::Routine Hero_Destroyed::IEAfterFall(GamePlay_Controller* controller, bool canReborn) {
    // The revival count is read after this pause, not at the moment of the fall.
    co_await engine::WaitForSeconds(kTimeBeforeBoard);
    // A hero that may not come back ends the stage instead of leaving it waiting for ever.
    if (canReborn && GamePlay_Data::CountReborn() < kMaxReborn) {
        // The board lists the heroes, prices the chosen one and shows the free or video way in
        // only once it is set up.
        engine::GameObject* board = controller->OpenAndReturnBoard("BoardReborn");
        if (auto* reborn = board ? board->GetComponent<BoardReborn>() : nullptr) reborn->Setup();
    } else {
        controller->EndGame(false);
    }
}
