#include "online/arena/ArenaRankUI.h"

#include "engine/object/GameObject.h"
#include "online/arena/Arena.h"

void ArenaRankUI::Active(bool active) {
    if (engine::GameObject* lock = lockObj.Get()) lock->SetActive(!active);
}

void ArenaRankUI::Highlight(bool highlight) {
    const float scale = highlight ? 1.0f : 0.5f;
    transform().SetLocalScale({scale, scale, scale});
}

void ArenaRankUI::SetRank(int rank) {
    rank_ = ArenaRecords::ClampRank(rank);
    const auto index = static_cast<std::size_t>(rank_ - 1);
    if (index >= sprites.size()) return;
    for (auto& ref : images) {
        if (engine::ui::Image* image = ref.Get()) {
            image->SetSprite(sprites[index]);
            image->SetNativeSize();
        }
    }
}
