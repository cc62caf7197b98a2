/*
 * Supplies the game's own online context, whose functions ask the running services each time they
 * are called, so a changed player id or connection is seen at once.
 */
#include "online/database/OnlineContext.h"

#include "core/time/TimeOnline.h"
#include "core/ui/GameLayout.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/user/ServiceManager.h"

OnlineContext& OnlineContext::Game() {
    static OnlineContext game{
        .database = [] { return FirebaseDatabaseManager::Instance.Get(); },
        .isOnline = [] { return ServiceManager::IsOnline(); },
        .playerId = [] { return ServiceManager::GetUser().id(); },
        .utcNow = [] { return TimeOnline::UTCValue(); },
        .showProcess = [](bool show) { GameLayout::ShowProcess(show); },
        .arena = {},
    };
    return game;
}

// A context without a clock of its own falls back to the game's online time.
engine::DateTime OnlineContext::UtcNow() const { return utcNow ? utcNow() : TimeOnline::UTCValue(); }
