#pragma once
// The talent offer, opened for every level the hero gains. It deals one talent a slot; the first
// pick is free and a second costs a video. Before any pick the deal may be redone once for gems
// and once for a video. Continuing closes the board, resumes play and heals by the upgrade that
// heals on a pick.
#include <vector>

#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class TalentDatabase;
class TalentElement;
class TalentSummaryElementMini;

class BoardSelectTalent : public engine::Behaviour, public IBoard {
public:
    struct Def {
        std::vector<TalentElement*> elements;
        std::vector<TalentSummaryElementMini*> talentSummaryElements;
        engine::Button* buttonRerollAds = nullptr;
        engine::Button* buttonRerollCrystal = nullptr;
        engine::Button* buttonContinue = nullptr;
        engine::Text* priceRerollText = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
    };
    void Apply(const Def& def);

    static constexpr const char* kBoardName = "BoardSelectTalent";

    // In the board's order; every one of them belongs to this board.
    std::vector<engine::Ref<TalentElement>> elements;
    // Also the most talents one run may hold.
    std::vector<engine::Ref<TalentSummaryElementMini>> talentSummaryElements;
    std::vector<engine::Ref<TalentElement>> itemsSelected;
    int priceReroll = 100;
    bool canRerollByAds = true;
    engine::Ref<engine::Button> buttonRerollAds;
    engine::Ref<engine::Button> buttonRerollCrystal;
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Text> priceRerollText;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void OnClose() override {}
    void OnBegin() override {}

    // Resets the board and deals. With nothing left to deal the board closes and play goes on.
    virtual void Init();
    // Deals one talent a slot; false when there was nothing to deal.
    bool Setup();
    void Summary();
    void AddItem(TalentElement& slot);
    void RerollByGem();
    void RerollByAds();
    // Continue: closes, resumes play and heals.
    void CloseDelay();
    // Continue after half a real second without input, and without the heal.
    void IECloseDelay();

    bool hasSelected() const { return !itemsSelected.empty(); }
    TalentElement* GetElement(int index) const;
    engine::Button* ButtonContinue() const { return buttonContinue.Get(); }

    // The tables a deal may draw from now, before any slot is filled.
    std::vector<TalentDatabase*> Pool() const;

    void Awake() override;
    void Start() override;

private:
    void ApplyStates();
    void Close();
    static engine::Routine IEClose(BoardSelectTalent* self);
};
