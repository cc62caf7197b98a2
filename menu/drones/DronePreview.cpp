/*
 * Shows the selected drone's icon and name, once at start and again on each DroneUsedChanged
 * event, falling back to a default picture and name.
 */
#include "menu/drones/DronePreview.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/ResourcesData.h"
#include "menu/shell/WidgetHelpers.h"

void DronePreview::Start() {
    Setup();
    EventDispatcher::AddEvent(EventID::DroneUsedChanged, *this, [this](const std::any&) { Setup(); });
}

void DronePreview::Setup() {
    const DroneID selected = GameDatas::droneSelected();
    const DroneDatabase* drone = selected != DroneID::none ? ResourcesData::GetDroneDatabase(selected) : nullptr;
    // Null when no drone is selected; a lookup that returns null for the selected id ends in the
    // same default look.
    if (drone) {
        menuui::SetIcon(preview, drone->icon);
        menuui::SetText(nameText, drone->droneName);
        return;
    }
    // The default picture keeps the size the layout gave it.
    if (engine::ui::Image* picture = preview.Get()) picture->SetSprite(ImageDefault);
    menuui::SetText(nameText, "Spirit");
}
