#pragma once
// Tables by name: the table "heroes/Andor" is the file content/tables/heroes/Andor.json, read the
// first time it is asked for and kept, like every asset, for the rest of the run. A file that is
// missing or does not read is logged once and gives null, also on every later ask.
//
// A table that comes in kinds (a hero's table, a talent's, a gift) names its kind in the file's
// "kind" field, and is always asked for by its family (Load<HeroDatabase>, not
// Load<AndorDatabase>), so that one name is one table.
#include "core/tables/TableReader.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class DroneDatabase;
class EquipmentDatabase;
class GeneralUpgradeDatabase;
class Gift;
class HeroDatabase;
class QuestData;
class TalentDatabase;
class VehicleDatabase;

class TableKinds {
public:
    // A new table of the family T of the named kind; null for a kind the family does not have.
    template <typename T>
    static std::unique_ptr<T> Create(std::string_view kind);
};

template <>
std::unique_ptr<HeroDatabase> TableKinds::Create<HeroDatabase>(std::string_view kind);
template <>
std::unique_ptr<DroneDatabase> TableKinds::Create<DroneDatabase>(std::string_view kind);
template <>
std::unique_ptr<VehicleDatabase> TableKinds::Create<VehicleDatabase>(std::string_view kind);
template <>
std::unique_ptr<EquipmentDatabase> TableKinds::Create<EquipmentDatabase>(std::string_view kind);
template <>
std::unique_ptr<GeneralUpgradeDatabase> TableKinds::Create<GeneralUpgradeDatabase>(std::string_view kind);
template <>
std::unique_ptr<TalentDatabase> TableKinds::Create<TalentDatabase>(std::string_view kind);
template <>
std::unique_ptr<Gift> TableKinds::Create<Gift>(std::string_view kind);
template <>
std::unique_ptr<QuestData> TableKinds::Create<QuestData>(std::string_view kind);

class TableAssets {
public:
    template <typename T>
    static T* Load(const std::string& name) {
        using Stored = std::unique_ptr<T>;
        if (engine::Resources::Contains<Stored>(name)) return engine::Resources::Load<Stored>(name)->get();
        return engine::Resources::Add<Stored>(name, Read<T>(name)).get();
    }

    // A fresh copy from the file, not kept; null (logged) when it does not read.
    template <typename T>
    static std::unique_ptr<T> Read(const std::string& name) {
        const std::optional<engine::Json> json = ReadObject(name);
        if (!json) return nullptr;
        std::unique_ptr<T> table;
        if constexpr (std::is_polymorphic_v<T>) {
            const std::string kind = json->contains("kind") && (*json)["kind"].is_string()
                                         ? (*json)["kind"].template get<std::string>()
                                         : std::string();
            table = TableKinds::Create<T>(kind);
            if (!table) {
                engine::LogError("table {}: \"{}\" is not a kind of this table", name, kind);
                return nullptr;
            }
        } else {
            table = std::make_unique<T>();
        }
        const TableReader reader(*json, name);
        table->ReadFields(reader);
        reader.WarnUnread();
        return table;
    }

    // The folder under the content root that holds the table files.
    static constexpr std::string_view folder = "tables/";

private:
    static std::optional<engine::Json> ReadObject(const std::string& name);
};
