// Converts a tax number into the form of its Land, for fixations that print one.
#pragma once

#include <string>

namespace tovi::print2::businesslogic {

class ISteuernummerKonverter {
public:
    virtual ~ISteuernummerKonverter() = default;
    // 0 on success, with the converted number in `converted`.
    virtual int konvertiere(const std::string& steuernummer, std::string& converted) = 0;
};

} // namespace tovi::print2::businesslogic
