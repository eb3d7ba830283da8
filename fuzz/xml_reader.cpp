// Feeds arbitrary bytes to the XML reader with the plug-in's path tree and reads every value the
// way the checks do, then rewrites the document once at the payload header's Info path.
#include "bench/XmlReaderPaths.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlTransform.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

using tovi::util::xml::XmlResultSet;

void readEverything(const XmlResultSet& result)
{
    for (int column = 0; column < static_cast<int>(result.getColumns().size()); ++column) {
        try {
            (void)result.getValue(column);
            (void)result.getValues(column);
        } catch (const XmlResultSet::ParseException&) {
        }
        (void)result.getPrefixMappings(column);
        for (const XmlResultSet& sub : result.getSubResults(column))
            readEverything(sub);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const tovi::util::xml::QueryPathNode root = tovi::bench::pluginPathTree();
    const char* text = reinterpret_cast<const char*>(data);

    XmlResultSet result;
    tovi::util::xml::readXmlPaths(result, text, size, root, "", nullptr, "UTF-8");
    readEverything(result);

    try {
        (void)tovi::util::xml::transformXml(text, size, "/Ravlin/DatenTeil/Nutzdatenblock/NutzdatenHeader/Zusatz/Info",
            "X");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
