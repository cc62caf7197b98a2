#pragma once
// The three hero offers: one hero with gems and gold on top. They differ only in the switch their
// claim turns off: the Kanika hero's own table ends its offer whenever that hero is unlocked, by
// the offer or by any other way, so its board switches nothing itself.
#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <optional>

namespace engine {
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class HeroDatabase;

class BoardSaleHero : public engine::Behaviour, public IBoard {
public:
    HeroDatabase* database = nullptr;
    int gemBonus = 0;
    int goldBonus = 0;
    engine::Ref<engine::Text> describeText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> heroNametext;
    engine::Ref<engine::ui::Image> skillImage;
    engine::Ref<engine::ui::Image> avatar;

    void Awake() override;
    void OnBegin() override {}
    void OnClose() override {}
    void Claim();

protected:
    // The switch the claim turns off; none when the hero's table does it.
    virtual std::optional<BoardID> offer() const = 0;
};

class BoardSaleHeroMegan : public BoardSaleHero {
protected:
    std::optional<BoardID> offer() const override { return BoardID::saleHeroMegan; }
};

// Nothing pops it by itself, so it is reached only from where the scene puts its button.
class BoardSaleHeroCelen : public BoardSaleHero {
protected:
    std::optional<BoardID> offer() const override { return BoardID::saleHeroCelen; }
};

class BoardSaleHeroKanika : public BoardSaleHero {
protected:
    std::optional<BoardID> offer() const override { return std::nullopt; }
};
