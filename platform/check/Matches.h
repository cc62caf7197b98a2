/*
 * Declares the check of a text against a Shape's limits.
 */
#pragma once
#include "platform/check/Shape.h"

#include <string_view>

namespace platform::check {

bool Matches(std::string_view text, const Shape& shape);

}  // namespace platform::check
