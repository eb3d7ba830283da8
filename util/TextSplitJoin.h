// Splitting a text at the code points of a set, and joining texts.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace tovi::util {

// The pieces between the code points of the set `separators`: consecutive separators give
// empty pieces, and the empty text gives one empty piece.
//   split("a;b,,c", ";,") == {"a", "b", "", "c"}
std::vector<std::string> split(const std::string& text, const std::string& separators);

// Each item in the set's order, each followed by the separator (the last one too):
//   joinSet({"b", "a"}, ";") == "a;b;"
std::string joinSet(const std::set<std::string>& items, const std::string& separator);

// The items as a German list of alternatives: "a"; "a oder b"; "a, b oder c"; "{ leer! }" for
// none.
std::string joinAlternatives(const std::vector<std::string>& items);

} // namespace tovi::util
