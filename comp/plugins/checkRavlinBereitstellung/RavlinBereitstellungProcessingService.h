// The data-processing service of the provision procedure: before the payload header it checks the data
// type against the service's data-type version, and afterwards every attachment against the limits of the
// data type, the reply key and the total sizes, all from one reading of the data set.
#pragma once

#include "comp/tovioxa2/NdhProcessingService.h"

#include <cstdint>
#include <string>

namespace tovi::ravlinbereitstellung {

class RavlinBereitstellungProcessingService : public tovi::oxa2::NdhProcessingService {
public:
    // `datenartversion` is the registration key: "RavlinBereitstellung" (for "UZBescheid" and
    // "UZMitteilung"), "UZAntwort" or "UZKurzmitteilung". The print template is read only by printing.
    RavlinBereitstellungProcessingService(std::string datenartversion, const tovi::oxa2::ConfigurationList& configuration,
                                          tovi::plugin2::iface::IPluginContext* context, std::string defaultEmpfaengerId,
                                          std::string defaultEmpfaenger, const unsigned char* printTemplate,
                                          std::int32_t printTemplateCompressedSize,
                                          std::int32_t printTemplateInflatedSize);
    ~RavlinBereitstellungProcessingService() override = default;

    int printDatensatz(tovi::plugin2::iface::IDatensatz* datensatz,
                       tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis,
                       tovi::print2::IPrintEngine* engine) override;

    int checkNutzdaten(tovi::plugin2::iface::IDatensatz* datensatz, tovi::util::xml::QueryPathNode& root,
                       tovi::util::xml::XmlResultSet& result) override;

    const std::string& getDatenartversion() const { return datenartversion; }
    // The built-in print template: zlib data and its compressed and inflated sizes.
    const unsigned char* getPrintTemplate() const { return printTemplate; }
    std::int32_t getPrintTemplateCompressedSize() const { return printTemplateCompressedSize; }
    std::int32_t getPrintTemplateInflatedSize() const { return printTemplateInflatedSize; }

private:
    // 0 when the data type is one of the four and fits the data-type version, else the logged error.
    int checkDatenart(const std::string& datenart) const;
    int checkAnhaenge(const std::string& datenart, const tovi::util::xml::XmlResultSet& result, int anhangColumn,
                      int schluesselColumn);

    std::string datenartversion;
    const unsigned char* printTemplate;
    std::int32_t printTemplateCompressedSize;
    std::int32_t printTemplateInflatedSize;
};

} // namespace tovi::ravlinbereitstellung
