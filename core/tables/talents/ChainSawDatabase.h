/*
 * Takes its fields, table reading and describe text unchanged from SlashFanTalentDatabase.
 */
#pragma once
#include "core/tables/talents/SlashFanTalentDatabase.h"

class ChainSawDatabase : public SlashFanTalentDatabase {};
