#pragma once
// Identifiers that must differ between devices and runs (install ids, request ids).
#include <string>

namespace engine {

// A random (version 4) GUID as 32 lower-case hex digits without hyphens. It draws from the
// operating system's random source, never from the gameplay Random, so asking for one does not
// shift a seeded run.
std::string NewGuidHex();

}  // namespace engine
