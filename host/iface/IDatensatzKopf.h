// The header of a data set: its data type and the receiver written after the check.
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IDatensatzKopf {
public:
    virtual ~IDatensatzKopf() = default;

    // The data type ("Datenart"), such as "UZBescheid".
    virtual std::string getDatenart() const = 0;
    // The receiver, such as "CS".
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    // The receiver's kind: "L" a Land code, "F" a tax-office number.
    virtual void setEmpfaengerId(const std::string& empfaengerId) = 0;
};

} // namespace tovi::plugin2::iface
