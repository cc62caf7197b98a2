#pragma once
// Small text helpers the game's parsers and menus share.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Without leading and trailing spaces, tabs and carriage returns (a line read from a file or a
// socket keeps its "\r" otherwise).
std::string Trim(std::string_view text);
// Every piece between separators, empty ones included: "a,,b" gives "a", "", "b"; "" gives "".
std::vector<std::string> Split(std::string_view text, char separator);
// Every occurrence of `from`, left to right without overlap; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
