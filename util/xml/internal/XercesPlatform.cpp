#include "util/xml/internal/XercesPlatform.h"

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace tovi::util::xml::internal {

namespace {

struct Feature {
    const XMLCh* name;
    bool on;
};

} // namespace

void ensureXercesInitialised()
{
    static const bool initialised = [] {
        xercesc::XMLPlatformUtils::Initialize();
        return true;
    }();
    (void)initialised;
}

std::unique_ptr<xercesc::SAX2XMLReader> createSax2Reader()
{
    // Namespace prefixes on makes "xmlns" declarations count as attributes, which keeps the
    // attribute numbering equal to their order in the raw start tag. The reader takes byte offsets
    // from the start-tag scanner's record of tags: the parser's own offset counting, for every
    // character, would cost a third of the parse.
    static const Feature features[] = {
        {xercesc::XMLUni::fgXercesCalculateSrcOfs, false},
        {xercesc::XMLUni::fgXercesSchema, false},
        {xercesc::XMLUni::fgSAX2CoreValidation, false},
        {xercesc::XMLUni::fgSAX2CoreNameSpaces, true},
        {xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true},
        {xercesc::XMLUni::fgXercesLoadSchema, false},
        {xercesc::XMLUni::fgXercesLoadExternalDTD, false},
        {xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true},
    };
    ensureXercesInitialised();
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    for (const Feature& feature : features)
        reader->setFeature(feature.name, feature.on);
    return reader;
}

} // namespace tovi::util::xml::internal
