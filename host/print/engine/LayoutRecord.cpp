#include "host/print/engine/LayoutRecord.h"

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


} // namespace

void writeLayoutRecord(std::ostream& out, const std::vector<PlacedItem>& items)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2);
    text << "page\ttemplate\tclass\tx\ty\twidth\theight\tsize\tcolour\tangle\ttext\n";
    for (const auto& item : items) {
        text << item.page << '\t' << item.templateName << '\t' << item.className << '\t' << item.x << '\t'
             << item.y << '\t' << item.width << '\t' << item.height << '\t' << item.fontSize << '\t'
             << item.colour.name << '\t' << item.angle << '\t' << escaped(item.text()) << '\n';
    }
    out << text.str();
}

std::string layoutRecordPath(const std::string& pdfPath)
{
    const auto slash = pdfPath.find_last_of('/');
    const auto dot = pdfPath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? pdfPath.substr(0, dot) : pdfPath) + ".layout.txt";
}

} // namespace tovi::print2::engine
