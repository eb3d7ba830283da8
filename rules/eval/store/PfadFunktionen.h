// Functions over field and container paths ("/Form/Gruppe/Feld"): depth, leading steps, first step and parent.
//
//   getPathDepth("/F/G/K") == 2      pfadPraefix("/F/G/K", 1) == "/F/G"     ersterSchritt("/F/G/K") == "F"
//   elternPfad("/F/G/K") == "/F/G"   elternPfad("/F") == ""                  ersterSchritt("/F") == ""
//   letzterSchritt("/F/G/K") == "K"  letzterSchritt("K") == "K"             formularDesPfads("/F") == "F"
#pragma once

#include <cstddef>
#include <string>

namespace ravlinrules_52_0 {

// The repetition layer of a path counted from 0: its number of '/' minus 1.
int getPathDepth(const std::string& pfad);
// The path up to (not including) the '/' that begins step n + 2; the whole path when it has no such step.
std::string pfadPraefix(const std::string& pfad, std::size_t n);
// The first step without its '/': the text between position 1 and the second '/'; empty without a second '/'.
std::string ersterSchritt(const std::string& pfad);
// The form a field or container lies on: its first step without the '/', whether or not a second step follows,
// so that the form of the container "/F" is "F" as that of its field "/F/X" is.
std::string formularDesPfads(const std::string& pfad);
// The text before the last '/'; empty when the path has no '/' after its first character.
std::string elternPfad(const std::string& pfad);
// The text after the last '/'; the whole path when it has none.
std::string letzterSchritt(const std::string& pfad);

} // namespace ravlinrules_52_0
