#include "battle/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "arsenal/vehicles/VehicleSpawner.h"
#include "battle/autoplay/BoardAnswers.h"
#include "battle/damage/Base_Data.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/loading/SkillLoader.h"
#include "battle/movement/Joystick.h"
#include "battle/pickups/Item.h"
#include "battle/pickups/ItemBox.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/pickups/TalentSpinBox.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "battle/waves/Map.h"
#include "core/ui/Board_UIs.h"
#include "engine/input/Input.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "opponents/bosses/Boss_Data.h"

namespace {

// Enemies nearer than this push the hero away.
constexpr float kDanger = 2.2f;
// Farther than this from the nearest enemy, the hero closes in: its weapons reach about this far,
// and a boss must be fought to end its wave.
constexpr float kEngage = 3.0f;
// Gems farther than this are not worth the walk.
constexpr float kGemReach = 12.0f;
// Crates, talent boxes and crate drops are worth a longer one, and are taken before a gem as far.
constexpr float kLootReach = 18.0f;
constexpr float kLootPreference = 0.6f;
// Frames between two looks for the map's crates and boxes (a crate that breaks stays on the map).
constexpr int kLootLookEvery = 120;
// Closer than this to the map's edge, the hero turns back inward.
constexpr float kEdge = 2.5f;
// The skill is kept for a crowd this close.
constexpr float kSkillRange = 6.0f;
constexpr int kSkillCrowd = 3;
static_assert(kSkillCrowd - 1 == 2, "AutoPlayer::Crowd keeps the first kSkillCrowd - 1 near enemies");

// A window without a touch screen reads the mouse, as the joystick and the camera do.
engine::InputEvent Down(engine::Vector2 p) {
    return engine::Input::touchSupported() ? engine::InputEvent::TouchDown(0, p) : engine::InputEvent::MouseDown(0, p);
}
engine::InputEvent Move(engine::Vector2 p) {
    return engine::Input::touchSupported() ? engine::InputEvent::TouchMove(0, p) : engine::InputEvent::MouseMove(p);
}
engine::InputEvent Up(engine::Vector2 p) {
    return engine::Input::touchSupported() ? engine::InputEvent::TouchUp(0, p) : engine::InputEvent::MouseUp(0, p);
}

bool Live(const engine::GameObject* o) { return o && o->activeInHierarchy() && !o->IsDestroying(); }

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

}  // namespace

engine::Vector2 AutoPlayer::Anchor() {
    // Low in the middle, where a right thumb rests and no button of the play screen lies.
    return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.22f};
}

void AutoPlayer::LookForLoot(int frame) {
    if (frame - lootFrame_ < kLootLookEvery && frame >= lootFrame_) return;
    lootFrame_ = frame;
    crates_.clear();
    talentBoxes_.clear();
    if (!GamePlay_Controller::Instance) return;
    for (ItemBox* box : engine::FindObjectsOfType<ItemBox>()) crates_.emplace_back(box);
    for (TalentSpinBox* box : engine::FindObjectsOfType<TalentSpinBox>()) talentBoxes_.emplace_back(box);
}

bool AutoPlayer::NearestLoot(const engine::Vector2& hero, engine::Vector2& at) const {
    float best = kLootReach;
    bool found = false;
    auto consider = [&](const engine::Vector3& p) {
        const float d = (Flat(p) - hero).magnitude();
        if (d < best) {
            best = d;
            at = Flat(p);
            found = true;
        }
    };
    for (const auto& ref : talentBoxes_) {
        const TalentSpinBox* box = ref.Get();
        if (box && Live(&box->gameObject())) consider(box->transform().position());
    }
    for (const auto& ref : crates_) {
        const ItemBox* box = ref.Get();
        if (!box || !Live(&box->gameObject())) continue;
        // A standing crate is there to be broken; a broken one's drops to be collected.
        if (box->activate) consider(box->transform().position());
        for (const auto& drop : box->items) {
            const engine::GameObject* o = drop.Get();
            const Item* item = o ? o->GetComponent<Item>() : nullptr;
            if (item && Live(o) && !item->picked) consider(o->transform().position());
        }
    }
    // A parked vehicle joins the train only while the hero stands in its ring.
    if (const VehicleSpawner* parking = VehicleSpawner::Instance.Get()) {
        for (const auto& ref : parking->vehicles) {
            const engine::GameObject* vehicle = ref.Get();
            if (Live(vehicle)) consider(vehicle->transform().position());
        }
    }
    return found;
}

engine::Vector2 AutoPlayer::Steer(const engine::Vector3& heroPos, int frame) {
    const engine::Vector2 hero = Flat(heroPos);
    crowd_ = {};
    crowd_.frame = frame;
    engine::Vector2 flee;
    engine::Vector2 closeIn;
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance.Get()) {
        float nearest = 1e9f;
        for (const auto& ref : spawner->enemiesActivate) {
            const engine::GameObject* enemy = ref.Get();
            if (!Live(enemy)) continue;
            const engine::Vector2 away = hero - Flat(enemy->transform().position());
            const float d = away.magnitude();
            // The skill's look at the crowd rides on this walk (see PressSkill).
            if (d < kSkillRange) {
                if (crowd_.near < kSkillCrowd - 1) crowd_.first[crowd_.near] = enemy;
                ++crowd_.near;
            }
            if (d < 1e-4f) continue;
            if (d < nearest) {
                nearest = d;
                closeIn = d > kEngage ? -away.normalized() : engine::Vector2{};
            }
            if (d < kDanger) flee += away.normalized() * ((kDanger - d) / kDanger);
        }
    }

    engine::Vector2 gem;
    float best = kGemReach;
    // Inside a boss fight's fence the boss is all there is to do.
    if (engine::Vector2 loot; !GamePlay_SpawnEnemies::IsBossAction() && NearestLoot(hero, loot)) {
        const engine::Vector2 to = loot - hero;
        best = std::min(kGemReach, to.magnitude() * kLootPreference);
        if (to.magnitude() > 1e-3f) gem = to.normalized();
    }
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) {
        // A repeat of a gem gives the same distance, which never beats the first, so walking each
        // gem once chooses what walking the whole list would.
        for (const auto& ref : DistinctGems(*controller)) {
            const ItemDiamond* item = ref.Get();
            if (!item || !Live(&item->gameObject())) continue;
            const engine::Vector2 to = Flat(item->transform().position()) - hero;
            const float d = to.magnitude();
            if (d < best) {
                best = d;
                gem = to.normalized();
            }
        }
    }

    engine::Vector2 edge;
    if (Map* map = Map::Instance.Get()) {
        const engine::Bounds b = map->bounds();
        if (b.extents.x > kEdge && b.extents.y > kEdge) {
            if (hero.x < b.center.x - b.extents.x + kEdge) edge.x += 1.0f;
            if (hero.x > b.center.x + b.extents.x - kEdge) edge.x -= 1.0f;
            if (hero.y < b.center.y - b.extents.y + kEdge) edge.y += 1.0f;
            if (hero.y > b.center.y + b.extents.y - kEdge) edge.y -= 1.0f;
        }
    }

    engine::Vector2 way = flee * 2.0f + gem + closeIn * 0.6f + edge * 2.0f;
    if (way.magnitude() < 1e-3f) {
        // Nothing near: a slow circle keeps the spawns coming from every side.
        const float a = static_cast<float>(frame) * 0.004f;
        way = {std::cos(a), std::sin(a)};
    }
    return way.normalized();
}

const std::vector<engine::Ref<ItemDiamond>>& AutoPlayer::DistinctGems(const GamePlay_Controller& controller) {
    const std::vector<engine::Ref<ItemDiamond>>& all = controller.listDiamond;
    if (controller.handle() != gemsOf_ || all.size() < gemsSeen_) {
        gemsOf_ = controller.handle();
        gemsSeen_ = 0;
        gems_.clear();
        gemKeys_.clear();
    }
    for (; gemsSeen_ < all.size(); ++gemsSeen_) {
        const engine::ObjectHandle h = all[gemsSeen_].handle();
        if (gemKeys_.insert((std::uint64_t{h.generation} << 32) | h.slot).second) gems_.push_back(all[gemsSeen_]);
    }
    return gems_;
}

void AutoPlayer::PressSkill(const engine::Vector3& heroPos, int frame) const {
    GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance.Get();
    SkillLoader* skill = loader ? loader->heroSkillLoader.Get() : nullptr;
    if (!skill || skill->Quantity() <= 0 || !skill->gameObject().activeInHierarchy()) return;
    if (skill->condition && !skill->condition()) return;
    // Play frozen with no board up is the game waiting for the skill (the first stage's hint).
    const bool asked = engine::Time::timeScale() == 0.0f;
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance.Get();
    int near = 0;
    bool boss = false;
    if (crowd_.frame == frame) {
        // Steer has just walked the same crowd from the same spot, and nothing moved since.
        near = crowd_.near;
        if (near < kSkillCrowd) {
            for (int i = 0; i < near; ++i) boss = boss || crowd_.first[i]->GetComponent<Boss_Data>() != nullptr;
        }
    } else if (spawner) {
        for (const auto& ref : spawner->enemiesActivate) {
            const engine::GameObject* enemy = ref.Get();
            if (!Live(enemy) || (Flat(enemy->transform().position()) - Flat(heroPos)).magnitude() >= kSkillRange) continue;
            ++near;
            boss = boss || enemy->GetComponent<Boss_Data>() != nullptr;
        }
    }
    if (!asked && !boss && near < kSkillCrowd) return;
    if (auto* button = skill->GetComponent<engine::Button>()) button->Click();
}

void AutoPlayer::Poll(int frame, engine::InputQueue& queue) {
    Board_UIs* boards = Board_UIs::Instance.Get();
    const bool boardOpen = boards && boards->IsBoardOpening();
    if (boardOpen) {
        // The thumb leaves the stick while a board is up, and the board gets its answer.
        if (down_) {
            queue.Push(Up(anchor_));
            down_ = false;
        }
        if (def_.answerEvery <= 1 || frame % def_.answerEvery == 0) BoardAnswers::AnswerTop();
        return;
    }
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const Base_Data* life = hero ? hero->GetComponent<Base_Data>() : nullptr;
    if (!hero || (life && !life->isLife()) || GamePlay_Controller::IsEndGame()) {
        if (down_) {
            queue.Push(Up(anchor_));
            down_ = false;
        }
        return;
    }
    // Play frozen with no board up waits for the skill (the first stage's hint). While the hint is
    // up the stick may not take the thumb, so the skill is pressed before the thumb looks for it.
    if (engine::Time::timeScale() == 0.0f) {
        PressSkill(hero->transform().position(), frame);
        return;
    }
    if (!down_) {
        anchor_ = Anchor();
        queue.Push(Down(anchor_));
        down_ = true;
        return;
    }
    const Joystick* stick = Joystick::Instance.Get();
    if (stick && stick->pointerID == -1) {
        // Something lay over the stick when the finger landed (the opening doors of the loading
        // screen, say): lift and try again, as a player would.
        queue.Push(Up(anchor_));
        down_ = false;
        return;
    }
    const engine::Vector3 at = hero->transform().position();
    LookForLoot(frame);
    queue.Push(Move(anchor_ + Steer(at, frame) * (static_cast<float>(engine::Screen::width()) * 0.15f)));
    PressSkill(at, frame);
}

AutoPlayer::StageReport AutoPlayer::ReadStage() {
    StageReport report;
    GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
    if (!controller) {
        report.outcome = engine::SceneManager::GetActiveScene().name() == "GamePlay" ? "playing" : "menu";
        return report;
    }
    report.stageSeconds = GamePlay_Data::TimeGame().TotalSeconds();
    report.kills = GamePlay_Data::CountEnemiesKilled();
    report.level = GamePlay_Data::Level();
    report.gold = GamePlay_Data::Gold();
    if (const GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance.Get()) {
        report.wave = spawner->wave;
        report.maxWave = spawner->maxWave;
        report.enemies = static_cast<int>(spawner->enemiesActivate.size());
    }
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (const Base_Data* life = hero ? hero->GetComponent<Base_Data>() : nullptr) {
        report.hp = life->hp;
        report.maxHp = life->maxHp;
    }
    if (!controller->endGame()) return report;
    const std::string top = BoardAnswers::TopBoard();
    if (top == "BoardVictory") {
        report.outcome = "victory";
    } else if (top == "BoardDefeat") {
        report.outcome = "defeat";
    } else {
        // A scene without its end boards: only the last wave's boss ends a stage in victory.
        const GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance.Get();
        report.outcome = spawner && spawner->maxWave > 0 && spawner->wave > spawner->maxWave ? "victory" : "defeat";
    }
    return report;
}

bool AutoPlayer::Track(StageReport& report) {
    StageReport now = ReadStage();
    if (now.outcome == "menu") {
        report.outcome = now.outcome;
        return true;
    }
    report = std::move(now);
    return StageEnded(report);
}
