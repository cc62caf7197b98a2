#pragma once
// The game's door to the preference store. Numbers go in scrambled (EncodingData) under a
// scrambled key; strings go in plain under their plain key. Every call reaches the store at once:
// nothing is cached here, so two writes keep the last and a read sees every write before it.
//
// Older versions stored some numbers as the store's own plain int and float entries. Those are
// still read as the fallback of a number that has no scrambled entry yet; the first Set moves
// the value into the scrambled form and leaves the plain entry alone.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Preferences;
}

class SavePrefs {
public:
    // The store of this run (not owned; it outlives the game). Without one, calls go to a store
    // in memory, with an error logged once, so a wiring fault loses the run's writes but never
    // crashes.
    static void SetStore(platform::Preferences* store);
    static platform::Preferences& Store();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int valueDefault = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float valueDefault = 0.0f);

    static void SetString(std::string_view key, std::string_view value);
    // nullopt when the key holds no string.
    static std::optional<std::string> GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view valueDefault);

    // A number's entry (the scrambled key).
    static void DeleteKey(std::string_view key);
    // A string's entry (the plain key).
    static void DeleteKeyString(std::string_view key);
    // Every entry of the store, also those this layer did not write.
    static void DeleteAll();

    // Runs the writes as one commit of the store, so a crash leaves the state before them or
    // after them, never a mixture: inside the frame loop they are the frame's batch already;
    // outside it (where each write would commit alone) they are gathered and committed together.
    static void InOneCommit(const std::function<void()>& writes);
};
