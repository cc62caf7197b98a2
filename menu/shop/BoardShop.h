#pragma once
// "BoardShop": the shop's sections in one scroll view, which can glide to a section.
#include "core/ui/IBoard.h"
#include "core/ui/IShopBoard.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class ScrollRect;
}

class BoardShop : public engine::Behaviour, public IBoard, public IShopBoard {
public:
    engine::Ref<engine::ScrollRect> scrollRect;

    void OnBegin() override {}
    void OnClose() override {}

    void GotoGem() override;
    void GotoGold() override;
    void GotoChest();

    // Stops the view's own motion and any earlier glide; after `delay` real seconds the view eases
    // to the normalised position. The board has just been opened when this is called, so the
    // glide starts from where the view stands at the call.
    void ScrollTo(const engine::Vector2& target, float delay);

private:
    engine::Routine IEScrollTo(engine::Vector2 start, engine::Vector2 target, float delay);
};
