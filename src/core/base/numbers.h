// Numbers that the user types.
#pragma once

#include <optional>
#include <string>

// The number that `text` starts with, or 0 when it starts with none. Empty for an integer that is
// too large for its type, and for a real that is not finite.
std::optional<int> Parse_Integer(const std::string& text);
std::optional<double> Parse_Real(const std::string& text);
