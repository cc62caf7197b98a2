/*
 * Ties the command line to one GameOptions in a fixed order: AddOptions before the parse, Finish
 * after it, Refusal last. The parser writes straight into the struct's fields, so the struct has
 * to outlive the parse. Optional fields stay empty when their option is absent, which is how the
 * later steps tell "not given" from a given value.
 */
#include "GameOptions.h"

#include <fmt/format.h>

#include "content/scenes/GamePlayScene.h"
#include "content/scenes/StartupScene.h"

void AddOptions(CLI::App& app, GameOptions& o) {
    // Set before the parse, so it holds only until --scene overwrites it.
    o.scene = content::kStartupScene;
    app.add_flag("--headless", o.headless, "run without a window or audio device, at a fixed 1/60 s step");
    app.add_option("--frames", o.frames, "headless: frames to run at most (1 or more)");
    app.add_option("--seconds", o.seconds, "headless: simulated seconds to run at most (above 0)");
    app.add_option("--seed", o.seed, "gameplay random seed");
    app.add_flag("--autoplay", o.autoplay,
                 "steer automatically; headless, play the first-start road (or --stage) to its end");
    app.add_option("--stage", o.stage, "stage to play at once, skipping the menu (1 to the last stage)");
    app.add_option("--level", o.level, "difficulty of --stage: normal (default), hard, veryhard");
    app.add_option("--mode", o.mode, "game mode of --stage: normal only");
    app.add_option("--hero", o.hero, "with --stage: the hero to play, by id (hero4) or name (Andor)");
    app.add_flag("--arena", o.arena,
                 "headless: open the arena board from the menu, collect a waiting reward or play the room's run "
                 "by the automatic player until it is posted");
    app.add_flag("--fast-boss", o.fastBoss, "waves of 5 s (the settings' fastSpawnBoss test switch)");
    app.add_option("--data-dir", o.dataDir, "persistent data folder (default: GAME_DATA_DIR, else the XDG data home)");
    app.add_option("--set", o.settings, "a platform setting, key=value (repeatable; secrets are refused)");
    app.add_option("--scene", o.scene,
                   "scene to open (Startup, the game's first scene, by default; Demo, RenderShowcase, UiShowcase)");
}

void Finish(const CLI::App& app, GameOptions& o) {
    // The value alone can't tell: seed 0 is both the default and a legal choice, so the parser's
    // count decides.
    o.seedGiven = app.count("--seed") > 0;
    // A stage wins over --scene, even when both were given.
    if (o.stage) o.scene = content::kGamePlayScene;
}

std::optional<std::string> Refusal(const GameOptions& o) {
    if (o.frames && *o.frames < 1) return fmt::format("--frames {} is not a run: give 1 frame or more", *o.frames);
    // Negated rather than written as <= 0, so NaN, which fails every comparison, is refused along
    // with 0 and -1.
    if (o.seconds && !(*o.seconds > 0.0)) {
        return fmt::format("--seconds {} is not a run: give a time above 0 seconds", *o.seconds);
    }
    if (o.arena && (!o.headless || o.stage)) return std::string("--arena runs headless and plays the room's own stage: give --headless and no --stage");
    return std::nullopt;
}
