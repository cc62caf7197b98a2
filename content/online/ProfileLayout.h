#pragma once
// The menu's profile boards: "BoardProfile" (the player's own, with the country list and a place
// for the cloud backup panel), "BoardLeaderboard", the popups "PopupProfilePlayer" and
// "NationalPopup", and the two buttons that lead there (the header's profile button and the
// ranking page's leaderboard button).
namespace engine {
class GameObject;
}

namespace content::online {

// The sprites and cell templates of the boards. Idempotent.
void RegisterProfileAssets();

void BuildProfileBoards(engine::GameObject& boards, engine::GameObject& popups, engine::GameObject& header,
                        engine::GameObject& rankingTab);

}  // namespace content::online
