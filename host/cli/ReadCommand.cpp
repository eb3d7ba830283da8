// tovi-host read <file> <path>...: reads the XML file once with the utility library's reader, every path a
// child of the root that takes all its occurrences, and prints "status=<n>", "error=<text>" when the reading
// failed, and each value found, entities resolved, as <path>[<n>]=<value> (n counting from 1). The exit
// status is 0 when the file was read without error, else 1.
#include "host/cli/CliError.h"
#include "host/cli/Command.h"
#include "host/lib/WholeFile.h"
#include "util/xml/XmlReader.h"

namespace tovi::host::cli {

int runRead(CommandContext& context) {
    const std::vector<std::string>& arguments = context.arguments;
    const std::string xml = readWholeFile(arguments.at(0));
    const std::vector<std::string> paths(arguments.begin() + 1, arguments.end());

    util::xml::QueryPathNode root;
    for (const std::string& path : paths) {
        root.addChild(util::xml::QueryPathNode(path, -1));
    }
    util::xml::XmlResultSet result;
    util::xml::readXmlPaths(result, xml.data(), xml.size(), root, "", nullptr, "");

    context.out << "status=" << result.getStatus() << '\n';
    if (result.hasError()) {
        context.out << "error=" << result.getErrorText() << '\n';
    }
    for (std::size_t column = 0; column < paths.size(); ++column) {
        const std::vector<std::string> values = result.getValues(static_cast<int>(column));
        for (std::size_t n = 0; n < values.size(); ++n) {
            context.out << paths[column] << '[' << n + 1 << "]=" << values[n] << '\n';
        }
    }
    return result.hasError() ? kExitFailure : 0;
}

} // namespace tovi::host::cli
