/*
 * Holds the parts of a vehicle's table that its kinds share: copying, the level kept in GameDatas,
 * texts and reading. The table owns its data and hands out clones, so scaling a result leaves the
 * table as it was.
 */
#include "core/tables/VehicleDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "core/tables/vehicles/Vehicle_Data.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"

VehicleDatabase::VehicleDatabase() : data(std::make_unique<VehicleData>()) {}

// Clone keeps the data's own kind; the copy shares nothing with the other's data.
VehicleDatabase::VehicleDatabase(const VehicleDatabase& other)
    : vehicleID(other.vehicleID),
      largeImage(other.largeImage),
      source(other.source),
      data(other.data->Clone()),
      comingSoon(other.comingSoon),
      levelMax(other.levelMax) {}

VehicleDatabase& VehicleDatabase::operator=(const VehicleDatabase& other) {
    // The temporary selects the move assignment, so this does not call itself, and a copy that
    // throws leaves the table unchanged.
    if (this != &other) *this = VehicleDatabase(other);
    return *this;
}

int VehicleDatabase::level() const { return GameDatas::GetLevelVehicle(vehicleID); }
void VehicleDatabase::SetLevel(int value) { GameDatas::SetLevelVehicle(vehicleID, value); }

engine::TemplateRef VehicleDatabase::GetSource() const {
    const engine::TemplateRef ref = source.Get();
    engine::GameObject* prototype = ref ? ref.Root() : nullptr;
    // The template keeps a bare pointer to this table, so the table must outlive its use.
    if (auto* holder = prototype ? prototype->GetComponent<Vehicle_Data>() : nullptr) holder->database = this;
    return ref;
}

// The base ignores the level.
std::unique_ptr<VehicleData> VehicleDatabase::GetData(int) const { return data->Clone(); }

std::string VehicleDatabase::DescribeText() const {
    return language::LanguageManager::GetText(engine::Format("describe_vehicle_{0}", ToName(vehicleID)));
}

std::string VehicleDatabase::GetDescribe(int) const { return DescribeText(); }

void VehicleDatabase::ReadFields(const TableReader& in) {
    in.Read("vehicleID", vehicleID);
    in.Read("largeImage", largeImage);
    in.Read("source", source);
    // Fills the existing object, so fields the file leaves out keep their defaults.
    in.ReadRecord("data", *data);
    in.Read("comingSoon", comingSoon);
    in.Read("levelMax", levelMax);
}

std::string VehicleDatabase::TimeText(float seconds) {
    return GameExtension::ToColor(GameExtension::Round(seconds, 2), TextColor::timeColor);
}
