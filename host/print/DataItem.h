// One data item of a print: named properties and the marks that conditions test (code number,
// Mzi, subject area, USB). Each mark is absent until it is set.
#pragma once

#include "host/print/BaseObject.h"
#include "host/print/Print2Api.h"

#include <map>
#include <optional>
#include <string>

namespace tovi::print2 {

class TOVI_PRINT2_API DataItem : public BaseObject {
public:
    explicit DataItem(std::string identification);

    // True, with its value, when the property is set.
    bool getProperty(const std::string& name, std::string& value) const;
    void setProperty(const std::string& name, const std::string& value);
    // The text that names the item in messages.
    const std::string& getIdentification() const { return identification; }

    bool hasKennzahl() const { return kennzahl.has_value(); }
    bool hasMzi() const { return mzi.has_value(); }
    int getMzi() const { return mzi.value_or(0); }
    bool hasSachbereich() const { return sachbereich.has_value(); }
    std::string getSachbereich() const { return sachbereich.value_or(std::string()); }
    bool hasUsb() const { return usb.has_value(); }

    void setKennzahl(const std::string& value) { kennzahl = value; }
    void setMzi(int value) { mzi = value; }
    void setSachbereich(const std::string& value) { sachbereich = value; }
    void setUsb(int value) { usb = value; }

private:
    std::string identification;
    std::map<std::string, std::string> properties;
    std::optional<std::string> kennzahl;
    std::optional<int> mzi;
    std::optional<std::string> sachbereich;
    std::optional<int> usb;
};

} // namespace tovi::print2
