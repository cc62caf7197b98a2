#pragma once
// The stage's cast loader: it makes the selected hero and drone from their tables, binds their
// skills to the two skill buttons, swaps the hero on a revival with another one, and hands out
// the hero in play to everything that aims at or follows it.
#include "core/state/GameEnums.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class SkillLoader;

class GamePlay_LoadCharacter : public engine::Behaviour {
public:
    struct Def {
        SkillLoader* heroSkillLoader = nullptr;
        SkillLoader* droneSkillLoader = nullptr;
        engine::GameObject* droneSkillHint = nullptr;
    };
    void Apply(const Def& def);

    static inline engine::Ref<GamePlay_LoadCharacter> Instance;

    // The first hero stands here and walks in to the centre.
    static constexpr engine::Vector3 kFirstHeroPosition{-4.0f, 0.0f, 0.0f};

    engine::Ref<engine::GameObject> hero;
    engine::Ref<engine::GameObject> drone;
    engine::Ref<SkillLoader> heroSkillLoader;
    engine::Ref<SkillLoader> droneSkillLoader;
    engine::Ref<engine::GameObject> droneSkillHint;

    // The hero in play, or null outside a stage.
    static engine::GameObject* Hero() { return Instance ? Instance->hero.Get() : nullptr; }

    void LoadHero(HeroID heroID);
    void LoadDrone();
    void ChangeHero(HeroID heroID);
    // The drone in play, if any, follows the hero in play.
    void FollowHero();

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine IEChangeHero(GamePlay_LoadCharacter* self, HeroID heroID);
};
