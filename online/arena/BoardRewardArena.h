#pragma once
// The reward panel the arena board shows when a result comes in, and the board of the rules and
// of what every place of every rank earns.
#include <vector>

#include "core/rewards/GiftPack.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class ArenaRankTitle;
class ArenaRankUI;
class RewardsList;
struct ArenaReward;
namespace engine {
class Animator;
}

class BoardRewardArena : public engine::Behaviour {
public:
    engine::Ref<RewardsList> rewardsList;
    // The new rank and the old one.
    engine::Ref<ArenaRankUI> ui, uiOld;
    engine::Ref<engine::Text> rankText, describeText, noticeText;
    // The gifts shown; the arena board has granted them already.
    ClonedGifts gifts;
    engine::Ref<engine::Animator> anim;

    void Awake() override;
    // Shows the panel for a result: the rank it came from, its change, the place and the gifts.
    void Setup(int rank, int rankPlus, int place, GiftList shown);
    // The panel's button: a gold and a gem flight for the gold and gem gifts, then the panel hides.
    // Closing grants nothing.
    void Close();
    void PlaySound(const char* sound);
    void GenerateGift(const GiftList& shown);
};

// The rules of the arena and the rewards of every rank.
class BoardInformationArena : public engine::Behaviour, public IBoard {
public:
    engine::Ref<engine::Text> rulesText;
    const ArenaReward* reward = nullptr;

    void Awake() override;
    void OnBegin() override {}
    void OnClose() override {}
    // The close button.
    void Close();
};

// One band of places of one rank on the information board.
class RewardInfomationItem : public engine::Behaviour {
public:
    engine::Ref<RewardsList> rewardsList;
    engine::Ref<engine::Text> titleText;
    int topX = 1, topY = 1;
    engine::Ref<BoardInformationArena> boardInformationArena;
    engine::Ref<ArenaRankTitle> rankTitle;

    void Awake() override;
    void Start() override { Setup(); }
    void Setup();
    void GenerateGift(const GiftList& shown);
};

// A fixed row of packs on the information board.
class RewardMaxInfomationItem : public engine::Behaviour {
public:
    engine::Ref<RewardsList> rewardsList;
    std::vector<GiftPack> giftPacks;

    void Start() override { Setup(); }
    void Setup();
    void GenerateGift(const GiftList& shown);
};
