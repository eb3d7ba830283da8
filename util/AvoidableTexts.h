// Whether a text of a given length can be built from an alphabet without containing any of a set of
// forbidden texts.
//
//   canAvoidAll("AB", 3, {"AA", "BB"}) == true    // "ABA"
//   canAvoidAll("AB", 3, {"A", "BB"})  == false   // only "B" is left, and "BB" is forbidden
//
// Forbidden texts that are empty or hold a character outside the alphabet can never occur and are ignored.
// Time and memory grow with the alphabet's size times the forbidden texts' total length, not with `length`.
#pragma once

#include <set>
#include <string>

namespace tovi::util {

bool canAvoidAll(const std::string& alphabet, int length, const std::set<std::string>& forbidden);

} // namespace tovi::util
