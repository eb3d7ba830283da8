/*
 * Reads version numbers from free text, compares them and prints them. The text constructors go
 * through parse, which pads short input with zeros, and the other constructors fill four parts
 * directly, so compare, toString and the setters may index parts 0 to 3 without a check. The
 * comparison operators reduce to compare and the stream operator to toString, so a change to
 * either reaches them.
 */
#include "util/Version.h"

#include <boost/lexical_cast.hpp>

#include <locale>
#include <sstream>

namespace tovi::util {

namespace {

constexpr std::size_t kComparedParts = 4;

// Independent of the locale and well defined for negative char values, which std::isdigit is not.
bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Version::Version() : parts(kComparedParts, 0) {}

Version::Version(short major, short minor, short revision, short build)
    : parts{major, minor, revision, build}
{
}

Version::Version(const std::string& text)
{
    parts.reserve(kComparedParts);
    parse(text);
}

// A null pointer is read as the empty text, which gives four zeros and an incomplete version.
Version::Version(const char* text) : Version(std::string(text ? text : "")) {}

bool Version::parse(const std::string& text)
{
    parts.clear();
    std::string digits;
    // Appends the pending digit run; false when it does not fit a short, which ends the reading.
    auto flush = [&]() {
        // No pending digits is a success: in "2025, 42" the comma stores 2025 and the space then
        // finds nothing to store.
        if (digits.empty()) {
            return true;
        }
        try {
            // "1, 40000, 3" throws at 40000, so only 1 is kept and the result is 1, 0, 0, 0.
            parts.push_back(boost::lexical_cast<short>(digits));
        } catch (const boost::bad_lexical_cast&) {
            return false;
        }
        digits.clear();
        return true;
    };

    bool reading = true;
    for (char c : text) {
        if (isAsciiDigit(c)) {
            digits.push_back(c);
        } else if (!flush()) {
            reading = false;
            break;
        }
    }
    // A run at the very end of the text has no separator after it and is stored here.
    if (reading) {
        flush();
    }

    // Taken before the padding, which would otherwise make every version complete: "1.2" gives
    // false and the parts 1, 2, 0, 0.
    complete = parts.size() >= kComparedParts;
    while (parts.size() < kComparedParts) {
        parts.push_back(0);
    }
    return complete;
}

short Version::compare(const Version& a, const Version& b)
{
    for (std::size_t i = 0; i < kComparedParts; ++i) {
        if (a.parts[i] != b.parts[i]) {
            return a.parts[i] < b.parts[i] ? -1 : 1;
        }
    }
    return 0;
}

std::string Version::toString() const
{
    if (parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0) {
        return std::string();
    }
    std::ostringstream out;
    // A global locale with digit grouping could otherwise write 2025 as "2.025".
    out.imbue(std::locale::classic());
    out << parts[0] << ", " << parts[1] << ", " << parts[2] << ", " << parts[3];
    return out.str();
}

bool operator==(const Version& a, const Version& b) { return Version::compare(a, b) == 0; }
bool operator!=(const Version& a, const Version& b) { return Version::compare(a, b) != 0; }
bool operator<(const Version& a, const Version& b) { return Version::compare(a, b) < 0; }
bool operator<=(const Version& a, const Version& b) { return Version::compare(a, b) <= 0; }
bool operator>(const Version& a, const Version& b) { return Version::compare(a, b) > 0; }
bool operator>=(const Version& a, const Version& b) { return Version::compare(a, b) >= 0; }

std::ostream& operator<<(std::ostream& out, const Version& version)
{
    return out << version.toString();
}

std::unique_ptr<Version> makeFileVersion()
{
    return std::make_unique<Version>("2025, 42, 1, 4");
}

std::unique_ptr<Version> makeProductVersion()
{
    return std::make_unique<Version>("42, 1, 4, 0");
}

std::string getMajorVersionText()
{
    return "42.0.0.0";
}

} // namespace tovi::util
