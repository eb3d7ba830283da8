// Version numbers of at least four 16-bit parts, read from the digit runs of any text.
//
//   Version("2025, 42, 1, 4").toString()  == "2025, 42, 1, 4"
//   Version("R42/1/4/0") == Version(42, 1, 4, 0)
//
// Only the first four parts take part in comparison and in the text form.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tovi::util {

class Version {
public:
    Version();
    Version(short major, short minor, short revision, short build);
    explicit Version(const std::string& text);
    explicit Version(const char* text);
    virtual ~Version() = default;

    // Replaces the parts with the digit runs of `text`. A run above 32767 ends the reading and
    // keeps what was read before it. Returns true when at least four parts were read.
    bool parse(const std::string& text);

    bool isComplete() const { return complete; }
    const std::vector<short>& getParts() const { return parts; }

    // -1, 0 or 1 as a is less than, equal to or greater than b.
    static short compare(const Version& a, const Version& b);

    // "a, b, c, d"; the empty text when all four parts are 0.
    std::string toString() const;

    void setMajor(short value) { parts[0] = value; }
    void setMinor(short value) { parts[1] = value; }
    void setRevision(short value) { parts[2] = value; }
    void setBuild(short value) { parts[3] = value; }

private:
    bool complete = false;
    std::vector<short> parts;
};

bool operator==(const Version& a, const Version& b);
bool operator!=(const Version& a, const Version& b);
bool operator<(const Version& a, const Version& b);
bool operator<=(const Version& a, const Version& b);
bool operator>(const Version& a, const Version& b);
bool operator>=(const Version& a, const Version& b);
std::ostream& operator<<(std::ostream& out, const Version& version);

// The versions of this build.
std::unique_ptr<Version> makeFileVersion();
std::unique_ptr<Version> makeProductVersion();
// The interface version "42.0.0.0".
std::string getMajorVersionText();

} // namespace tovi::util
