#pragma once
// The hooks the engine runs once per launch: the stored-level repair before the first scene
// loads, and right after it the services that live for the whole run. Those after the first
// scene have no order among themselves and depend on none of the others.
//
// The downloader joins the list with the online services that use it.
class StartupHooks {
public:
    // Registers every hook with the engine's start-up stages; once per process.
    static void Register();
};
