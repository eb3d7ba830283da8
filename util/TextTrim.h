// Trimming characters of a set off the ends of a text.
//
// The set is the code points of a UTF-8 text; kDefaultTrimSet is blank, tab, carriage return
// and line feed:  trim(" \tabc \r\n") == "abc";  trim("   ") == "".
#pragma once

#include <string>

namespace tovi::util {

constexpr const char* kDefaultTrimSet = " \t\r\n";

std::string trim(const std::string& text, const std::string& set = kDefaultTrimSet);
// Removes the leading code points that are in the set; a set that is not valid UTF-8 removes nothing,
// and an unreadable byte of the text ends the trimming.
std::string trimLeft(const std::string& text, const std::string& set = kDefaultTrimSet);
// Cuts the text after its last code point outside the set; a set that is not valid UTF-8 removes
// nothing.
std::string trimRight(const std::string& text, const std::string& set = kDefaultTrimSet);

// In-place forms of the above; a call on a non-const string picks these.
void trim(std::string& text, const std::string& set = kDefaultTrimSet);
void trimLeft(std::string& text, const std::string& set = kDefaultTrimSet);
void trimRight(std::string& text, const std::string& set = kDefaultTrimSet);

} // namespace tovi::util
