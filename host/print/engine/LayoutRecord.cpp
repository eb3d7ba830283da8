/*
 * Writes placed items as a tab-separated table and reads such a table back. Both directions share
 * the header constant and the classic locale, so a record reads back the same under any system
 * locale. The text comes last and is escaped on writing, which keeps one item on one line.
 */
#include "host/print/engine/LayoutRecord.h"

#include "host/print/engine/EngineError.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace tovi::print2::engine {
namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}


std::string unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to combine with and stays as it is. Before a
        // character other than n or t the backslash is dropped, which also turns a doubled one
        // into a single one.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

double number(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    // The end-of-input test rejects trailing characters: "12.5" passes, while "12.5mm" and an
    // empty cell raise.
    if (!(in >> value) || !in.eof()) {
        throw EngineError("Layoutprotokoll enthaelt keine Zahl: \"" + text + "\"");
    }
    return value;
}

constexpr const char* kHeader = "page\ttemplate\tclass\tx\ty\twidth\theight\tsize\tcolour\tangle\ttext";

} // namespace

void writeLayoutRecord(std::ostream& out, const std::vector<PlacedItem>& items)
{
    // A stream of its own leaves the locale and number format of the caller's stream untouched.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2);
    text << kHeader << '\n';
    for (const auto& item : items) {
        text << item.page << '\t' << item.templateName << '\t' << item.className << '\t' << item.x << '\t'
             << item.y << '\t' << item.width << '\t' << item.height << '\t' << item.fontSize << '\t'
             << item.colour.name << '\t' << item.angle << '\t' << escaped(item.text()) << '\n';
    }
    out << text.str();
}

std::vector<LayoutRecordLine> readLayoutRecord(std::istream& in)
{
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        throw EngineError("Layoutprotokoll ohne Kopfzeile");
    }
    std::vector<LayoutRecordLine> lines;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::string::size_type start = 0;
        // Splitting stops after ten cells, so whatever follows the tenth tab is taken whole as the
        // text. A line with fewer tabs gives fewer than eleven cells and is rejected below.
        for (auto tab = line.find('\t'); tab != std::string::npos && cells.size() < 10; tab = line.find('\t', start)) {
            cells.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        cells.push_back(line.substr(start));
        if (cells.size() != 11) {
            throw EngineError("Layoutprotokoll mit unvollstaendiger Zeile: \"" + line + "\"");
        }
        lines.push_back({static_cast<int>(number(cells[0])), cells[1], cells[2], number(cells[3]), number(cells[4]),
                         number(cells[5]), number(cells[6]), number(cells[7]), cells[8], number(cells[9]),
                         unescaped(cells[10])});
    }
    return lines;
}

std::string layoutRecordPath(const std::string& pdfPath)
{
    const auto slash = pdfPath.find_last_of('/');
    const auto dot = pdfPath.find_last_of('.');
    // A dot counts only after the last slash: "out.d/report" has no extension and becomes
    // "out.d/report.layout.txt".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? pdfPath.substr(0, dot) : pdfPath) + ".layout.txt";
}

} // namespace tovi::print2::engine
