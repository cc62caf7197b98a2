#pragma once
// The game runner's command line: every option it takes, and what it refuses before anything
// starts. A new option is one field here and one line in AddOptions (plus its check in Refusal
// when some values make no sense).
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GameOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    uint64_t seed = 0;
    bool seedGiven = false;
    bool autoplay = false;
    // A stage to play at once, skipping the start-up and the menu.
    std::optional<int> stage;
    std::string level;
    std::string mode;
    bool fastBoss = false;
    // With a stage: the hero to play, by id or name; it becomes the selected hero.
    std::string hero;
    // Headless: an arena turn from the menu (HeadlessArena).
    bool arena = false;
    std::optional<std::string> dataDir;
    std::vector<std::string> settings;
    std::string scene;
};

// Adds the runner's options to `app`, bound to `o`. Call Finish after a successful parse.
void AddOptions(CLI::App& app, GameOptions& o);
// What the parse leaves to work out: whether a seed was given, the scene a stage implies.
void Finish(const CLI::App& app, GameOptions& o);
// The one-line reason the options cannot run, naming the values that would, or nothing. Stages
// are checked against the content once it is loaded (see the runner).
std::optional<std::string> Refusal(const GameOptions& o);
