// Information about a data set: its header and what printing needs (print header, output path, footer).
#pragma once

#include <string>

namespace tovi::plugin2::iface {

class IDatensatzKopf;
class IDruckKopf;

class IDatensatzInfo {
public:
    virtual ~IDatensatzInfo() = default;

    // Not owned by the caller.
    virtual IDatensatzKopf* getKopf() = 0;

    // Print side. Not owned by the caller.
    virtual IDruckKopf* getDruckKopf() = 0;
    // The print output path; "%t" in it stands for the block name.
    virtual std::string getAusgabepfad() const = 0;
    virtual std::string getFusstext() const = 0;
    // Non-zero: the print wants a document name, not a path.
    virtual int isNurDokumentname() const = 0;
    // True when the print is a preview.
    virtual bool isVorschau() const = 0;
};

} // namespace tovi::plugin2::iface
