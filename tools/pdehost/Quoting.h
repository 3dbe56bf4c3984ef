#pragma once
// How the report writes texts: in double quotes, or as the value of a
// key=value line, each on one line whatever the text holds.

#include <string>

namespace pdehost {

// "text" with double quote and backslash escaped and a newline as \n.
std::string quoted(const std::string& s);

// A settings value on one line: newlines and backslashes escaped.
std::string lineValue(const std::string& s);

// The last part of a path without its extension ("dir/Office.ppd": "Office").
std::string baseName(const std::string& path);

}  // namespace pdehost
