/*
 * Shows the outcome of a closed arena room and the information board with the rules and rewards.
 * The reward panel's Setup turns a rank and its change into animation, sound, texts, two badges
 * and a gift list, and keeps the gifts so that Close can play the matching effects. On the
 * information board, each reward row finds its board and rank title in Awake, then uses them in
 * Start to look up its gifts.
 */
#include "online/arena/BoardRewardArena.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "core/helpers/GameExtension.h"
#include "core/language/LanguageManager.h"
#include "core/rewards/EffectManager.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/RewardsList.h"
#include "core/ui/Board_UIs.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "online/arena/Arena.h"
#include "online/arena/ArenaAPI.h"
#include "online/arena/ArenaRankUI.h"
#include "online/arena/ArenaReward.h"
#include "online/arena/ArenaSetup.h"

namespace {

using language::LanguageManager;

const char* ChangeKey(int rankPlus) {
    if (rankPlus > 0) return "arena_rank_increase";
    if (rankPlus < 0) return "arena_rank_decrease";
    return "arena_rank_noChange";
}

void ShowRank(ArenaRankUI* icon, int rank) {
    if (!icon) return;
    icon->Active(true);
    icon->Highlight(true);
    icon->SetRank(rank);
}

}  // namespace

void BoardRewardArena::Awake() {
    // An animator already assigned is kept; only a missing one is looked for on the same object.
    // Setup also copes with finding none.
    if (!anim) anim = GetComponent<engine::Animator>();
}

// Shows the change but applies none of it: the new rank is worked out here for display only.
void BoardRewardArena::Setup(int rank, int rankPlus, int place, GiftList shown) {
    gameObject().SetActive(true);
    // Both inputs are clamped before they are added, and the sum again, so the new rank stays in
    // range. From the highest rank a change of +1 gives the same rank for both badges, while the
    // promotion animation still plays because the branches test rankPlus.
    rank = ArenaRecords::ClampRank(rank);
    rankPlus = ArenaRecords::ClampRankPlus(rankPlus);
    const int next = ArenaRecords::ClampRank(rank + rankPlus);
    engine::Animator* animator = anim.Get();
    if (rankPlus > 0) {
        if (animator) animator->Play("rank_up");
        PlaySound("rank_up");
    } else if (rankPlus == 0) {
        if (animator) animator->Play("rank_noChange");
        PlaySound("rank_up");
    } else {
        if (animator) animator->Play("rank_down");
        PlaySound("rank_down");
    }
    // The move empties `shown`, so the list is drawn from the member. Close needs the gifts later
    // too.
    gifts = ClonedGifts(std::move(shown));
    GenerateGift(gifts);
    if (engine::Text* t = rankText.Get()) t->SetText(ArenaAPI::GetRankTex(next));
    if (engine::Text* t = describeText.Get())
        t->SetText(engine::Format(LanguageManager::GetText("notice_rewardArena"), GameExtension::ToColor(place, "FF5900FF")));
    if (engine::Text* t = noticeText.Get()) t->SetText(LanguageManager::GetText(ChangeKey(rankPlus)));
    ShowRank(uiOld.Get(), rank);
    ShowRank(ui.Get(), next);
}

// The effects start from this panel's transform, so they are launched before it is hidden. Each
// gold or gem gift gets its own: two gold gifts make two gold flights. Other kinds of gift have
// none.
void BoardRewardArena::Close() {
    for (const auto& gift : gifts) {
        if (dynamic_cast<const GoldGift*>(gift.get())) EffectManager::GoldPop(transform());
        else if (dynamic_cast<const GemGift*>(gift.get())) EffectManager::GemPop(transform());
    }
    gameObject().SetActive(false);
}

void BoardRewardArena::PlaySound(const char* sound) { AudioManager::PlaySoundStatic(sound); }

void BoardRewardArena::GenerateGift(const GiftList& shown) {
    if (RewardsList* list = rewardsList.Get()) list->Setup(shown);
}

void BoardInformationArena::Awake() {
    // Rules 3, 4 and 5 each carry one number: players per room, minutes of the summary, and the
    // players a room needs before ranks move.
    std::string rules;
    // The text is put together once, in the language set when the board wakes. Only lines with a
    // number go through Format; the others are taken as they stand.
    for (int i = 1; i <= 6; ++i) {
        std::string line = LanguageManager::GetText(engine::Format("arena_rule_{0}", i));
        if (i == 3) line = engine::Format(line, GameExtension::ToColor(ArenaSetup::limit, "FFEB04FF"));
        // timeDelay is in hours and the rule speaks of minutes, so a delay of 1 is shown as 60.
        if (i == 4) line = engine::Format(line, GameExtension::ToColor(ArenaSetup::timeDelay * 60, "FFEB04FF"));
        if (i == 5) line = engine::Format(line, GameExtension::ToColor(ArenaSetup::minCountOnRoom, "00FF00FF"));
        rules += engine::Format("- {0}\n", line);
    }
    if (engine::Text* t = rulesText.Get()) t->SetText(rules);
}

void BoardInformationArena::Close() {
    if (Board_UIs* boards = Board_UIs::Instance.Get()) boards->CloseBoard(gameObject().name);
}

// References set beforehand are kept. A missing title is taken from under the row's grandparent,
// where the first one found serves; a row without a grandparent stays without a title.
void RewardInfomationItem::Awake() {
    if (!boardInformationArena) boardInformationArena = GetComponentInParent<BoardInformationArena>(true);
    if (!rankTitle) {
        const engine::Transform* parent = transform().parent();
        const engine::Transform* grand = parent ? parent->parent() : nullptr;
        if (grand) {
            auto titles = grand->gameObject().GetComponentsInChildren<ArenaRankTitle>(true);
            if (!titles.empty()) rankTitle = *titles.front();
        }
    }
}

// Places 4 to 10 read "Top 4-10", and a band of one place reads "Top 1". The title is written even
// when the board, its reward table or the rank title is missing; only the gifts are then left out.
void RewardInfomationItem::Setup() {
    if (engine::Text* t = titleText.Get())
        t->SetText(topX == topY ? engine::Format("Top {0}", topX) : engine::Format("Top {0}-{1}", topX, topY));
    const BoardInformationArena* board = boardInformationArena.Get();
    const ArenaRankTitle* title = rankTitle.Get();
    if (!board || !board->reward || !title) return;
    // The first place of the band stands for all of it, so a band should only join places that
    // earn the same.
    GenerateGift(board->reward->GetGift(title->rank(), topX));
}

void RewardInfomationItem::GenerateGift(const GiftList& shown) {
    if (RewardsList* list = rewardsList.Get()) list->Setup(shown);
}

// Shows the packs set on this row itself, so it needs neither a rank nor the reward table.
void RewardMaxInfomationItem::Setup() { GenerateGift(GiftsOf(giftPacks)); }

void RewardMaxInfomationItem::GenerateGift(const GiftList& shown) {
    if (RewardsList* list = rewardsList.Get()) list->Setup(shown);
}
