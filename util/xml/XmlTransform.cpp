/*
 * Replaces the content at one path by running the reader with a query that asks for no values, so
 * the pass serves only the copy collected in `output`.
 */
#include "util/xml/XmlTransform.h"

#include "util/xml/XmlReader.h"

#include <stdexcept>

namespace tovi::util::xml {

std::string transformXml(const char* data, std::size_t length, const std::string& path, const std::string& replacement)
{
    TransformationSet transformations;
    transformations.add(path, replacement);
    std::string output;
    XmlResultSet result;
    parseXmlPaths(result, data, length, QueryPathNode(), transformations, &output, std::string(), nullptr,
        std::string());
    // Tested before `output` is returned, so a failed parse throws and its copy never reaches the
    // caller.
    if (result.hasError())
        throw std::runtime_error(
            "Fehler beim Transformieren der XML-Daten (XPath: " + path + "): " + result.getErrorText());
    return output;
}

std::string transformXml(const std::string& document, const std::string& path, const std::string& replacement)
{
    return transformXml(document.data(), document.size(), path, replacement);
}

} // namespace tovi::util::xml
