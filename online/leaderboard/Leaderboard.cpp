/*
 * Fetches published profiles, drops the ones that don't read, ranks the rest and fills the board
 * row by row. OnEnable starts the query, its answer goes through ReadProfiles to Show, which sorts
 * and finds the viewer's place, and the IEShow coroutine then hands each record to an element.
 * Each element keeps a copy of its record, so Select can open the popup from it later.
 */
#include "online/leaderboard/Leaderboard.h"

#include <algorithm>

#include "core/ui/Popup_UIs.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/database/OnlinePath.h"
#include "online/flags/NationalFlag.h"
#include "online/profile/ProfileTable.h"
#include "online/user/LocalUser.h"
#include "platform/db/Value.h"

void LeaderboardAPI::LoadDatas(LeaderboardID id, Callback callback, OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    if (!db) {
        if (callback) callback(std::nullopt);
        return;
    }
    platform::db::QueryOptions query;
    switch (id) {
        case LeaderboardID::stageUnlocked: query.orderByChild = "stageUnlocked"; break;
    }
    // Ordering by a child is ascending, so the highest stages stand at the end and the last kCount
    // are the ones wanted. With 500 profiles stored, the 300 lowest are never sent.
    query.limitToLast = kCount;
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    db->Query(platform::db::Path::Fixed("Profile"), query, [c, callback](const DatabaseRead& read) {
        c->ShowProcess(false);
        if (!callback) return;
        callback(read.Exists() ? ReadProfiles(read.snapshot->value) : std::nullopt);
    });
}

std::optional<LeaderboardAPI::Profiles> LeaderboardAPI::ReadProfiles(const platform::db::Value& answer) {
    const platform::db::Object* children = answer.AsObject();
    if (!children) return std::nullopt;
    // A map orders by player id, so the query's order by stage is lost here and Show has to sort
    // again.
    Profiles profiles;
    for (const auto& [key, child] : *children) {
        if (!OnlinePath::IsPlayerId(key)) continue;
        std::optional<Profile> profile = Profile::Read(child);
        // Keys are unique, so this match also means no two profiles in the result share an id,
        // which Show relies on to find the viewer.
        if (!profile || profile->id != key) continue;
        profiles.emplace(key, std::move(*profile));
    }
    return profiles;
}

void LeaderboardAPI::Sort(std::vector<Profile>& profiles) {
    std::sort(profiles.begin(), profiles.end(), [](const Profile& a, const Profile& b) {
        // Each later field counts only on a tie: stage 13 with no stars stands above stage 12 with
        // 30. Profiles equal in all four keep no particular order.
        if (a.stageUnlocked != b.stageUnlocked) return a.stageUnlocked > b.stageUnlocked;
        if (a.starCollected != b.starCollected) return a.starCollected > b.starCollected;
        if (a.heroes.size() != b.heroes.size()) return a.heroes.size() > b.heroes.size();
        return a.drone.size() > b.drone.size();
    });
}

void LeaderboardElement::Setup(int rank, const Profile& shown) {
    profile = shown;
    if (engine::Text* t = rankText.Get()) t->SetText(std::to_string(rank));
    if (engine::Text* t = nameText.Get()) t->SetText(Profile::ShownName(profile.playerName));
    if (engine::Text* t = valueText.Get()) t->SetText(std::to_string(profile.stageUnlocked));
    if (NationalFlag* f = flag.Get()) f->Setup(profile.national);
    const bool own = profile.id == LocalUser::instance().id();
    // Own row at rank 7 gives 0, own row at rank 2 gives 2, another player's row at rank 7 gives
    // 4.
    SetBackground(own && rank > 3 ? 0 : rank >= 1 && rank <= 3 ? rank : 4);
}

void LeaderboardElement::SetBackground(int index) {
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        if (engine::GameObject* background = backgrounds[i].Get())
            background->SetActive(static_cast<int>(i) == index);
    }
}

void LeaderboardElement::Select() {
    if (auto* popup = Popup_UIs::OpenPopup<PopupProfilePlayer>("PopupProfilePlayer")) popup->Setup(profile);
}

void LeaderboardGenerator::OnEnable() {
    generateStruct.Clear();
    const int opening = ++opening_;
    engine::Ref<LeaderboardGenerator> self(this);
    LeaderboardAPI::LoadDatas(id, [self, opening](const std::optional<LeaderboardAPI::Profiles>& profiles) {
        LeaderboardGenerator* board = self.Get();
        // An answer from opening 1 that arrives after the board was reopened finds the counter at
        // 2 and stops here, so its rows are not added to the new ones.
        if (!board || board->opening_ != opening || !board->isActiveAndEnabled() || !profiles) return;
        std::vector<Profile> list;
        list.reserve(profiles->size() + 1);
        for (const auto& [key, profile] : *profiles) list.push_back(profile);
        board->Show(std::move(list));
    });
}

void LeaderboardGenerator::Show(std::vector<Profile> profiles) {
    const std::string own = LocalUser::instance().id();
    // Adding the missing viewer guarantees that the search below finds an entry. A viewer already
    // listed keeps the published record, even if local progress has moved on.
    if (std::none_of(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.id == own; }))
        profiles.push_back(Profile::GetMine());
    LeaderboardAPI::Sort(profiles);
    const auto at = std::find_if(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.id == own; });
    mine = *at;
    const int mineRank = static_cast<int>(at - profiles.begin()) + 1;
    StartCoroutine("IEShow", IEShow(std::move(profiles), mineRank));
}

// The list is taken by value because the coroutine outlives Show; a reference would dangle after
// the first wait.
engine::Routine LeaderboardGenerator::IEShow(std::vector<Profile> profiles, int mineRank) {
    if (LeaderboardElement* element = mineElement.Get()) element->Setup(mineRank, mine);
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        if (engine::GameObject* cell = generateStruct.GenerateObject()) {
            if (auto* row = cell->GetComponent<LeaderboardElement>()) row->Setup(static_cast<int>(i) + 1, profiles[i]);
        }
        co_await engine::NextFrame();
    }
}
