// The header of a data set: its data type and the receiver fields that the plug-in writes.
#pragma once

#include "host/iface/IDatensatzKopf.h"

#include <string>
#include <utility>

namespace tovi::host {

class DatensatzKopf : public plugin2::iface::IDatensatzKopf {
public:
    explicit DatensatzKopf(std::string datenart = "") : datenart(std::move(datenart)) {}

    std::string getDatenart() const override { return datenart; }
    void setEmpfaenger(const std::string& value) override { empfaenger = value; }
    void setEmpfaengerId(const std::string& value) override { empfaengerId = value; }

    void setDatenart(const std::string& value) { datenart = value; }
    // Empty until the plug-in writes them.
    const std::string& getEmpfaenger() const { return empfaenger; }
    const std::string& getEmpfaengerId() const { return empfaengerId; }

private:
    std::string datenart;
    std::string empfaenger;
    std::string empfaengerId;
};

} // namespace tovi::host
