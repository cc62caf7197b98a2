#pragma once
// The stage controller of the play scene: every in-play board opens and closes through it, with a
// pause and a resume of the game clock; it ends the stage and banks what the mode keeps; it plays
// the stage music and keeps the list of experience gems on the field.
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/AudioPackClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class ItemDiamond;

class GamePlay_Controller : public engine::Behaviour {
public:
    struct Def {
        std::vector<const AudioPackClip*> soundTracks;
        engine::GameObject* warningScreenObj = nullptr;
    };
    void Apply(const Def& def) {
        soundTracks = def.soundTracks;
        warningScreenObj = def.warningScreenObj;
    }

    static inline engine::Ref<GamePlay_Controller> Instance;

    std::vector<const AudioPackClip*> soundTracks;
    engine::Ref<engine::GameObject> warningScreenObj;
    // Never pruned: a gem back in its pool may stand here, even more than once.
    std::vector<engine::Ref<ItemDiamond>> listDiamond;

    // Set by the first end of the stage and never cleared in this scene.
    bool endGame() const { return endGame_; }
    static bool IsEndGame() { return Instance && Instance->endGame_; }

    void OpenBoard(std::string_view boardName);
    engine::GameObject* OpenAndReturnBoard(std::string_view boardName);
    // Play goes on only when no other board opened here is still open, and never after the end.
    void CloseBoard(std::string_view boardName);

    // Only the first call counts, and none once a scene change has begun: the end banks the run
    // once, and the doors of a scene change let play run again, where the hero may fall.
    void EndGame(bool victory);
    void PlaySoundTrack(bool boss);
    void CallWarningScreen();

    // Test buttons.
    void SpeedUpX3();
    void SpeedUpX2();
    void Undead();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EndNormal(bool victory);
    void EndArena();
    void Pause();
    static engine::Routine IEMusic(GamePlay_Controller* self);

    bool endGame_ = false;
    std::vector<std::string> boardsOpened_;
    engine::NotCopied<engine::Coroutine> music_;
};
