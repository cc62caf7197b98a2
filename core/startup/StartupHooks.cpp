/*
 * Hands the start-up functions to the engine, sorted into two stages; the engine calls them later.
 * StaticInitial::Init looks up the device services, so GameServices::Bind has to come before that
 * stage for the permission request to happen.
 */
#include "core/startup/StartupHooks.h"

#include "core/audio/AudioManager.h"
#include "core/device/GraphicManager.h"
#include "core/events/EventDispatcher.h"
#include "core/startup/StaticInitial.h"
#include "core/tables/upgrades/GeneralUpgradeRepair.h"
#include "core/time/TimeGame.h"
#include "engine/scene/Startup.h"
#include "online/ads/GoogleAds.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/downloader/Downloader.h"

void StartupHooks::Register() {
    using engine::Startup;
    using engine::StartupStage;
    // Placed in the earlier stage so that the first scene's code finds the stored levels already
    // repaired.
    Startup::Add(StartupStage::BeforeFirstScene, GeneralUpgradeRepair::Repair);
    Startup::Add(StartupStage::AfterFirstScene, EventDispatcher::Init);
    Startup::Add(StartupStage::AfterFirstScene, TimeGame::Init);
    Startup::Add(StartupStage::AfterFirstScene, StaticInitial::Init);
    Startup::Add(StartupStage::AfterFirstScene, AudioManager::CreateInstance);
    Startup::Add(StartupStage::AfterFirstScene, GraphicManager::CreateInstance);
    Startup::Add(StartupStage::AfterFirstScene, GoogleAds::CreateInstance);
    Startup::Add(StartupStage::AfterFirstScene, FirebaseDatabaseManager::Init);
    Startup::Add(StartupStage::AfterFirstScene, Downloader::CreateInstance);
}
