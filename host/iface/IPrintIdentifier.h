// A field occurrence as the host's print engine addresses it: field path, one index per repetition layer,
// the form-instance number (-2 for none) and the delivery index. The interface has no destructor slot:
// print identifiers are never deleted through it.
#pragma once

#include <string>
#include <vector>

namespace tovi::plugin2::iface {

class IPrintIdentifier {
public:
    // '/'-separated field path, such as "/Anhaenge/Anhang/Dateibezeichnung".
    virtual const std::string& getPfad() const = 0;
    // One index per repetition layer, counted from 1; negative values are index codes.
    virtual const std::vector<int>& getIndizes() const = 0;
    // Number of the form instance the field lies on; -2 for none.
    virtual int getUsbNummer() const = 0;
    virtual const std::string& getLieferungsIndex() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

} // namespace tovi::plugin2::iface
