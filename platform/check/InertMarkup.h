#pragma once
// Other players' texts placed inside a rich-text pattern: '<' and '>' become look-alikes so no
// tag can form, and control characters and line breaks are removed. Nothing else is changed;
// cutting to a field's length is the label's business.
#include <string>
#include <string_view>

namespace platform::check {

std::string InertMarkup(std::string_view text);

}  // namespace platform::check
