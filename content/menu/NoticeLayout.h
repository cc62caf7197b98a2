#pragma once
// The menu's red dots on the buttons whose boards, pages or heroes have something waiting, and
// the buttons that show themselves while their offer or feature is available. Built last, over
// the finished canvas.
namespace engine {
class GameObject;
}

namespace content::menu {

void BuildNoticeDots(engine::GameObject& canvas);
void BuildOfferButtons(engine::GameObject& canvas, engine::GameObject& home);

}  // namespace content::menu
