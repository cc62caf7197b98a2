#pragma once
// The player's whole stored progress as one JSON record: every key the game stores, by its plain
// name, with the value stored now or the default the game reads it with. A backup writes it out;
// a recovery wipes the store and writes it back.
//
// Shape: {"keysInt":{"StageCurrent":4,..},"keysFloat":{},"keysString":{"TimePopBoardrate":null,..}},
// members of each map in the order they were added. The scrambling of stored numbers is not part
// of the record, so a record taken on one build restores on another.
#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

struct BackupStruct {
    nlohmann::ordered_map<std::string, int> keysInt;
    nlohmann::ordered_map<std::string, float> keysFloat;
    // Null: the key is not stored.
    nlohmann::ordered_map<std::string, std::optional<std::string>> keysString;

    // The state at this moment: every key of the game with its stored value or default.
    void LoadData();
    // Replaces the whole stored state by the record, as one commit of the store, then runs the
    // special-upgrade repair. Keys the record does not carry are gone afterwards, except the
    // device's own generated player id, which is kept so the player stays who the backup is for.
    void ForceData() const;

    // A record that may be restored: it reads, and carries the stage the player has reached
    // ("StageCurrent", 1 or more). A node that lost its record and kept only the backup's date
    // reads as three empty maps, and restoring that would wipe the player's progress.
    static std::optional<BackupStruct> Read(std::string_view json);
};
ENGINE_RECORD(BackupStruct, keysInt, keysFloat, keysString)
