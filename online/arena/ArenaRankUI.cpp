/*
 * Draws arena ranks as icons, either in a strip of ranks or as the single icon of a section title.
 * Both set an icon through the same three calls for lock, size and sprite. The strip updates its
 * icons first and slides only after the frame has ended. Awake fills its icon list, so a rank set
 * before that finds no icons.
 */
#include "online/arena/ArenaRankUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Waits.h"
#include "online/arena/Arena.h"
#include "online/arena/ArenaAPI.h"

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
    // With too few sprites the images keep their old picture, though rank_ has already changed.
    if (index >= sprites.size()) return;
    for (auto& ref : images) {
        if (engine::ui::Image* image = ref.Get()) {
            image->SetSprite(sprites[index]);
            image->SetNativeSize();
        }
    }
}

void ArenaRankSort::Awake() {
    arenaRankUIs.clear();
    for (ArenaRankUI* ui : gameObject().GetComponentsInChildren<ArenaRankUI>(true)) arenaRankUIs.emplace_back(*ui);
}

void ArenaRankSort::SetRank(int rank) {
    // A later rank replaces an earlier one still waiting for the layout.
    StopCoroutine("IESetRank");
    // The rank is not stored, so an inactive strip drops it and needs another call once active.
    if (gameObject().activeInHierarchy()) StartCoroutine("IESetRank", IESetRank(rank));
}

engine::Routine ArenaRankSort::IESetRank(int rank) {
    engine::Ref<engine::Transform> chosen;
    for (std::size_t i = 0; i < arenaRankUIs.size(); ++i) {
        ArenaRankUI* ui = arenaRankUIs[i].Get();
        if (!ui) continue;
        const int shown = static_cast<int>(i) + 1;
        // For rank 3, indexes 0 to 2 are unlocked and only index 2 is full size.
        ui->Active(static_cast<int>(i) < rank);
        ui->Highlight(shown == rank);
        ui->SetRank(shown);
        if (shown == rank) {
            chosen = ui->transform();
            if (engine::Text* text = rankText.Get()) text->SetText(ArenaAPI::GetRankTex(rank));
        }
    }
    // The layout places the icons at the end of the frame.
    co_await engine::WaitForEndOfFrame();
    engine::Transform* icon = chosen.Get();
    engine::Transform* strip = body.Get();
    if (!icon || !strip) co_return;
    const engine::Vector3 at = strip->localPosition();
    // An icon at x = 240 puts the strip at x = -240, cancelling the icon's offset.
    strip->SetLocalPosition({-icon->localPosition().x, at.y, at.z});
}

int ArenaRankTitle::rank() const {
    const engine::Transform* parent = transform().parent();
    // Sibling indexes start at 0, so the third section gives rank 3.
    return parent ? parent->GetSiblingIndex() + 1 : 1;
}

void ArenaRankTitle::Setup() {
    const int r = rank();
    if (ArenaRankUI* icon = ui.Get()) {
        icon->Active(true);
        icon->Highlight(true);
        icon->SetRank(r);
    }
    if (engine::Text* text = nameText.Get()) text->SetText(ArenaAPI::GetRankTex(r));
}
