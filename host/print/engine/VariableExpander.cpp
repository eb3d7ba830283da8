/*
 * Expands a text from left to right into one output string, calling itself for each value found.
 * All levels share one Expansion, so the limits on look-ups, scanned bytes and output hold for the
 * whole call and not per value.
 */
#include "host/print/engine/VariableExpander.h"

#include "host/print/engine/EngineError.h"

#include <utility>

namespace tovi::print2::engine {
namespace {

struct Expansion {
    const VariableLookup& lookup;
    std::string out;
    std::size_t lookups = 0;
    std::size_t scanned = 0; // bytes of variable names and values read
};

void count(Expansion& expansion, std::size_t bytes)
{
    expansion.scanned += bytes;
    if (expansion.scanned > kMaxScannedBytes) {
        throw TemplateError("Text mit Variablen ist zu aufwendig");
    }
}

// The text itself is depth 0, so values may nest 16 deep; a = "${a}" throws at depth 17.
void expandInto(const std::string& text, Expansion& expansion, int depth)
{
    std::string& out = expansion.out;
    if (depth > kMaxExpansionDepth) {
        throw TemplateError("Variablen sind zu tief oder zirkulaer verschachtelt: \"" + text.substr(0, 80) + "\"");
    }
    // A closing brace known to lie beyond the "${" guarantees that the find below succeeds, and
    // spares a scan to the end for each unclosed "${".
    const auto lastBrace = text.rfind('}');
    std::string::size_type pos = 0;
    while (pos < text.size()) {
        if (text.compare(pos, 3, "\\${") == 0) {
            out += "${";
            pos += 3;
        } else if (text.compare(pos, 2, "${") == 0 && lastBrace != std::string::npos && lastBrace > pos + 1) {
            const auto end = text.find('}', pos + 2);
            if (++expansion.lookups > kMaxExpansionLookups) {
                throw TemplateError("Text enthaelt zu viele Variablen");
            }
            count(expansion, end - pos - 2);
            std::string value;
            // A value is expanded as a text of its own, so a "${" in it cannot pair with a brace
            // that follows the reference.
            if (expansion.lookup(text.substr(pos + 2, end - pos - 2), value)) {
                count(expansion, value.size());
                expandInto(value, expansion, depth + 1);
            }
            pos = end + 1;
        } else {
            out += text[pos++];
        }
        if (out.size() > kMaxExpandedBytes) {
            throw TemplateError("Text mit Variablen wird zu gross");
        }
    }
}

} // namespace

std::string expandVariables(const std::string& text, const VariableLookup& lookup)
{
    Expansion expansion{lookup, {}, 0};
    expandInto(text, expansion, 0);
    // A member is not moved implicitly on return, hence the explicit move.
    return std::move(expansion.out);
}

} // namespace tovi::print2::engine
