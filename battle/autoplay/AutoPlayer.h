#pragma once
// The automatic player of a stage. It holds one finger on the screen the way a player's thumb
// works the floating joystick, steering the hero toward experience gems, crates, talent boxes and
// what the crates drop, and into its weapons' reach of the enemies but out of the crowd; it presses the hero's skill when a charge is ready
// and a crowd or a boss is close (or the game waits for it), and answers the in-play boards
// through BoardAnswers. It only reads the scene and pushes input, so a seeded headless run stays
// repeatable and the game cannot tell it from a player.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/input/InputQueue.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

class GamePlay_Controller;
namespace engine {
class GameObject;
}
class ItemBox;
class ItemDiamond;
class TalentSpinBox;

class AutoPlayer : public engine::InputSource {
public:
    struct Def {
        // Frames between two looks at the top board: boards that reveal their contents get the
        // time to do so.
        int answerEvery = 10;
    };
    explicit AutoPlayer(const Def& def) : def_(def) {}
    AutoPlayer() : AutoPlayer(Def{}) {}

    void Poll(int frame, engine::InputQueue& queue) override;

    // The way to go from `hero` in the current play scene: away from enemies inside the danger
    // radius (the nearer, the stronger), toward the nearest gem or field loot (a standing crate or
    // talent box to break, a crate's drop to collect), back from the map's edges; a slow circle
    // when nothing calls.
    engine::Vector2 Steer(const engine::Vector3& hero, int frame);

    // Where the stage stands, read from the play scene.
    struct StageReport {
        // "playing", "victory", "defeat", or "menu" once the scene has been left.
        std::string outcome = "playing";
        double stageSeconds = 0.0;
        int wave = 0;
        int maxWave = 0;
        int kills = 0;
        int level = 0;
        // The gold picked up in the run, not yet banked.
        int gold = 0;
        float hp = 0.0f;
        float maxHp = 0.0f;
        int enemies = 0;
    };
    static StageReport ReadStage();
    static bool StageEnded(const StageReport& report) { return report.outcome != "playing"; }
    // Brings `report` up to date after a frame, keeping the run's last figures once the scene
    // has been left; true when the stage has ended.
    static bool Track(StageReport& report);

private:
    void PressSkill(const engine::Vector3& hero, int frame) const;
    // The crates and talent boxes of the map, found again now and then.
    void LookForLoot(int frame);
    // Where the nearest loot worth the walk lies from `hero`; false when there is none.
    bool NearestLoot(const engine::Vector2& hero, engine::Vector2& at) const;

    // Where the thumb rests, from the screen's size at the moment (a window may be resized).
    static engine::Vector2 Anchor();
    // The stage's gem list without its repeats, in the order of each gem's first entry. The
    // stage's list only grows (a pooled gem is listed again at every drop, and stays listed once
    // collected), so the new entries are folded in each frame instead of walking them all.
    const std::vector<engine::Ref<ItemDiamond>>& DistinctGems(const GamePlay_Controller& controller);

    // The enemies within the skill's range as Steer last counted them, and in which frame. A boss
    // among them matters only to a crowd too small for the skill, so only the first two are kept
    // to be looked at, by the same frame's PressSkill, right after Steer.
    struct Crowd {
        int frame = -1;
        int near = 0;
        const engine::GameObject* first[2] = {nullptr, nullptr};
    };
    Crowd crowd_;
    engine::Vector2 anchor_;
    bool down_ = false;
    Def def_;
    std::vector<engine::Ref<ItemBox>> crates_;
    std::vector<engine::Ref<TalentSpinBox>> talentBoxes_;
    int lootFrame_ = -1000;
    engine::ObjectHandle gemsOf_{};
    std::size_t gemsSeen_ = 0;
    std::vector<engine::Ref<ItemDiamond>> gems_;
    std::unordered_set<std::uint64_t> gemKeys_;
};
