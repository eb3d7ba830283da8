// tovi-host schemas <dir>: writes the schemas of the plug-in's schema resolver, inflated, into <dir>: the
// root schema and every schema it or a written schema names in a schemaLocation that the resolver serves.
// Prints one line per schema written: <name> <bytes>.
#include "host/cli/CliError.h"
#include "host/cli/Command.h"
#include "host/iface/ISchemaResolverService.h"
#include "host/lib/Inflate.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <set>

namespace tovi::host::cli {

namespace {

// Larger schemas than this are refused rather than allocated.
constexpr int kMaxSchemaSize = 64 * 1024 * 1024;

// The schemaLocation values of the xs:include and xs:import elements of a schema text.
std::vector<std::string> schemaLocations(const std::string& schema) {
    static const std::string attribute = "schemaLocation";
    std::vector<std::string> locations;
    for (std::size_t at = schema.find(attribute); at != std::string::npos; at = schema.find(attribute, at)) {
        at = schema.find_first_not_of(" \t\r\n", at + attribute.size());
        if (at == std::string::npos || schema[at] != '=') {
            continue;
        }
        at = schema.find_first_not_of(" \t\r\n", at + 1);
        if (at == std::string::npos || (schema[at] != '"' && schema[at] != '\'')) {
            continue;
        }
        const std::size_t end = schema.find(schema[at], at + 1);
        if (end == std::string::npos) {
            break;
        }
        locations.push_back(schema.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return locations;
}

// A name the resolver serves becomes a file name in the target folder, so it must not lead elsewhere.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::string fetch(const plugin2::iface::ISchemaResolverService& resolver, const std::string& name, bool& served) {
    const unsigned char* data = nullptr;
    int inflatedSize = 0;
    int compressedSize = 0;
    served = resolver.getSchema(name, data, inflatedSize, compressedSize);
    if (!served) {
        return std::string();
    }
    if (!data || inflatedSize < 0 || compressedSize < 0 || inflatedSize > kMaxSchemaSize) {
        throw CliError(kExitFailure, "schema " + name + " has no usable data or sizes");
    }
    try {
        return inflate(data, static_cast<std::size_t>(compressedSize), static_cast<std::size_t>(inflatedSize));
    } catch (const InflateError& error) {
        throw CliError(kExitFailure, "schema " + name + ": " + error.what());
    }
}

void write(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out.flush()) {
        throw UsageError("cannot write " + file.string());
    }
}

} // namespace

int runSchemas(CommandContext& context) {
    const std::filesystem::path directory = context.arguments.at(0);
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        throw UsageError("not a directory: " + directory.string());
    }
    context.session.initialize();
    const Registration* registration = context.session.getRegistry().findAny(plugin2::iface::kSchemaResolverService);
    if (!registration) {
        throw CliError(kExitFailure, "the plug-in registers no schema resolver");
    }
    auto resolver = context.session.createService<plugin2::iface::ISchemaResolverService>(*registration);
    std::string root;
    if (!resolver->getRootSchemaName(root)) {
        throw CliError(kExitFailure, "the schema resolver names no root schema");
    }

    std::deque<std::string> pending{root};
    std::set<std::string> seen{root};
    while (!pending.empty()) {
        const std::string name = pending.front();
        pending.pop_front();
        bool served = false;
        const std::string schema = fetch(*resolver, name, served);
        if (!served) {
            if (name == root) {
                throw CliError(kExitFailure, "the schema resolver does not serve its root schema " + root);
            }
            continue;  // a schema of the host itself, such as a basis schema
        }
        if (!isPlainFileName(name)) {
            throw CliError(kExitFailure, "schema name is no plain file name: " + name);
        }
        write(directory / name, schema);
        context.out << name << ' ' << schema.size() << '\n';
        for (const std::string& location : schemaLocations(schema)) {
            if (seen.insert(location).second) {
                pending.push_back(location);
            }
        }
    }
    return 0;
}

} // namespace tovi::host::cli
