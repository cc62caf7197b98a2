#pragma once
// "Reset: 05:04:03": the localised "reset" and the hours, minutes and seconds left, as the quest
// timer and the video chain's lock show it.
#include "engine/text/TimeSpan.h"

#include <string>

std::string ResetText(engine::TimeSpan left);
