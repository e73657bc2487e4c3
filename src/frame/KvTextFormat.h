// Fills the %d and %s directives of a text-table pattern in order with the texts given (%% gives a
// percent sign, any other directive stays as written, missing arguments read as empty). The table
// texts are data, so they never reach printf.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace Korvane {

std::string kvFormatText(const char* pattern, const std::vector<std::string>& texts);
std::string kvFormatInts(const char* pattern, std::initializer_list<int> numbers);

} // namespace Korvane
