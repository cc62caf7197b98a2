#pragma once
// One date-time as a plain record, for stored and sent JSON that holds a time as an object.
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"

struct TimeStruct {
    engine::DateTime datetime;
};
ENGINE_RECORD(TimeStruct, datetime)
