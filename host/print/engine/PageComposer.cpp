/*
 * Runs the outputs of a print template once for each page and collects the resulting items in one
 * Composer. An entry passes from composeTemplate through composeEntries, which settles the
 * choices, to composeItem, which checks the page range, fixes the box and has contentOf,
 * breakLines and placeLines produce the text. Table rows come back into composeItem cell by cell.
 * The order of entries matters, because a running area sets the margins from which later items of
 * the same page take their position.
 */
#include "host/print/engine/PageComposer.h"

#include "host/print/engine/EngineError.h"

#include <algorithm>

namespace tovi::print2::engine {
namespace {

constexpr double kLineSpacing = 1.2; // line height as a multiple of the font size
constexpr double kAscent = 0.75;     // baseline below the top of a line, as a multiple of the font size

// State of the page being composed. It is passed by reference because composeItem replaces the
// margins when it meets a running area.
struct Page {
    int number;
    int count;
    Margins margins;
};

// Collects items over all pages of one print. It keeps references to the three callbacks, so these
// must outlive it.
class Composer {
public:
    Composer(const VariableLookup& lookup, const ConditionCheck& condition, const TextMeasure& measure)
        : lookup(lookup), condition(condition), measure(measure)
    {
    }

    void composeTemplate(const PageTemplate& pageTemplate, const PageRange& defaultRange, Page& page)
    {
        // Remembered here because start() stamps the name on the items of this template, including
        // those from nested choices and table cells.
        templateName = pageTemplate.name;
        composeEntries(pageTemplate.entries, defaultRange, page);
    }

    std::vector<PlacedItem> placed;

private:
    void composeEntries(const std::vector<TemplateEntry>& entries, const PageRange& defaultRange, Page& page)
    {
        for (const auto& entry : entries) {
            if (!entry.isChoice) {
                composeItem(entry.item, defaultRange, page);
                continue;
            }
            // The search stops at the first alternative that holds, so later ones are not even
            // tested. If none holds, the choice places nothing. The chosen entries may contain
            // further choices, hence the recursion.
            const auto chosen = std::find_if(entry.alternatives.begin(), entry.alternatives.end(), condition);
            if (chosen != entry.alternatives.end()) {
                composeEntries(chosen->entries, defaultRange, page);
            }
        }
    }

    std::string contentOf(const LayoutItem& item, const Page& page) const
    {
        std::string text = item.text;
        // A named variable takes precedence over the item's fixed text. If the lookup fails, the
        // text is cleared, so the fixed text does not serve as a fallback.
        if (!item.variable.empty() && !lookup(item.variable, text)) {
            text.clear();
        }
        text = expandVariables(text, lookup);
        // The page number and page count are answered here because they change from page to page.
        // Other names still go to the normal lookup.
        if (item.pageNumbers) {
            const std::string number = std::to_string(page.number);
            const std::string count = std::to_string(page.count);
            text = expandVariables(text, [&](const std::string& name, std::string& value) {
                if (name == kPageNumberVariable || name == kPageCountVariable) {
                    value = name == kPageNumberVariable ? number : count;
                    return true;
                }
                return lookup(name, value);
            });
        }
        return text;
    }

    PlacedItem start(const LayoutItem& item, const Page& page) const
    {
        PlacedItem placedItem;
        placedItem.page = page.number;
        placedItem.templateName = templateName;
        placedItem.className = item.className;
        placedItem.x = item.x;
        placedItem.y = item.y;
        placedItem.width = item.width;
        placedItem.height = item.height;
        placedItem.fontSize = item.fontSize;
        placedItem.angle = item.angle;
        placedItem.lineWidth = item.lineWidth;
        placedItem.bold = item.bold;
        placedItem.underline = item.underline;
        placedItem.colour = item.colour;
        return placedItem;
    }

    // Splits at '\n' and, when wrapping, between words so that each line fits the width.
    std::vector<std::string> breakLines(const std::string& text, const LayoutItem& item) const
    {
        std::vector<std::string> lines;
        std::string::size_type start = 0;
        while (true) {
            const auto end = text.find('\n', start);
            // The last paragraph has no line break after it and runs to the end of the text.
            // "a\n\nb" gives three lines, the middle one empty, and an empty text gives one empty
            // line.
            const std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
            if (item.wrap && item.width > 0) {
                wrapInto(paragraph, item, lines);
            } else {
                lines.push_back(paragraph);
            }
            if (end == std::string::npos) {
                return lines;
            }
            start = end + 1;
        }
    }

    // Greedy: words are added while the line fits; widths add up, so each word is measured once.
    void wrapInto(const std::string& paragraph, const LayoutItem& item, std::vector<std::string>& lines) const
    {
        const double blank = measure.width(" ", item.fontSize, item.bold);
        std::string line;
        double lineWidth = 0;
        std::string::size_type pos = 0;
        // The comparison includes the end position, so an empty paragraph still passes once and
        // yields its empty line. The loop ends because pos moves past the word and its blank each
        // time.
        while (pos <= paragraph.size()) {
            auto end = paragraph.find(' ', pos);
            if (end == std::string::npos) {
                end = paragraph.size();
            }
            const std::string word = paragraph.substr(pos, end - pos);
            const double wordWidth = measure.width(word, item.fontSize, item.bold);
            // With width 50, blank 1 and words of 20, 25 and 10, the first two make 46 and stay
            // together; the third would make 57 and starts a new line. A word wider than the box
            // is not split but gets a line to itself, since an empty line accepts whatever comes.
            if (!line.empty() && lineWidth + blank + wordWidth > item.width) {
                lines.push_back(line);
                line = word;
                lineWidth = wordWidth;
            } else {
                // The blank is counted only between words, matching the text built in the next
                // statement. Blanks at the start of a paragraph are lost because the line is still
                // empty then.
                lineWidth += (line.empty() ? 0 : blank) + wordWidth;
                line += (line.empty() ? "" : " ") + word;
            }
            pos = end + 1;
        }
        // The last line is still pending when the loop ends, so each paragraph contributes at
        // least one line.
        lines.push_back(line);
    }

    // Lines of the text placed in the box from x to x + width (width 0: x is the anchor).
    void placeLines(PlacedItem& placedItem, const std::string& text, const LayoutItem& item, double top) const
    {
        // A 10 point font gives a line step of 12 points and a first baseline 7.5 points below the
        // top, both converted to millimetres.
        const double lineHeight = item.fontSize * kLineSpacing * kMillimetresPerPoint;
        double baseline = top + item.fontSize * kAscent * kMillimetresPerPoint;
        for (const auto& line : breakLines(text, item)) {
            // Alignment works line by line with the line's own width. For x 20, width 100 and a
            // line of 40, centred text starts at 50 and right-aligned text at 80. With width 0 the
            // same line starts at 0 and -20, centred on x or ending there.
            const double lineWidth = measure.width(line, item.fontSize, item.bold);
            double x = item.x;
            if (item.alignment == Alignment::Centre) {
                x = item.width > 0 ? item.x + (item.width - lineWidth) / 2 : item.x - lineWidth / 2;
            } else if (item.alignment == Alignment::Right) {
                x = item.width > 0 ? item.x + item.width - lineWidth : item.x - lineWidth;
            }
            placedItem.lines.push_back({x, baseline, line});
            baseline += lineHeight;
        }
        // Height 0 asks for a height taken from the text: three lines at 10 points make 36 points.
        // A declared height is kept even if the lines need more room.
        if (placedItem.height == 0) {
            placedItem.height = lineHeight * static_cast<double>(placedItem.lines.size());
        }
    }

    void composeItem(const LayoutItem& declared, const PageRange& defaultRange, Page& page)
    {
        // An item's own range replaces that of the output; the two are not combined. Pages
        // composed here count as not blank, so a range for blank pages does not cover them.
        const PageRange& range = declared.hasPageRange ? declared.pageRange : defaultRange;
        if (!range.covers(page.number, page.count, false)) {
            return;
        }
        // Worked on as a copy, because position and width are adjusted below while the template is
        // used again for the next page.
        LayoutItem item = declared;
        const double areaWidth = kPageWidth - page.margins.left - page.margins.right;
        switch (item.layoutClass) {
        case LayoutClass::RunningArea: {
            // Takes effect for the items that follow on this page. Entries before the running area
            // still use the earlier margins.
            page.margins = item.margins;
            PlacedItem area = start(item, page);
            area.shape = Shape::Area;
            // Even pages move the left edge of the area by duplexShift; its width stays the same.
            area.x = item.margins.left + (page.number % 2 == 0 ? item.margins.duplexShift : 0);
            area.y = item.margins.top;
            area.width = kPageWidth - item.margins.left - item.margins.right;
            area.height = kPageHeight - item.margins.top - item.margins.bottom;
            placed.push_back(area);
            return;
        }
        case LayoutClass::SeparatorLine:
            // A separator line is an ordinary line stretched between the current margins, so it
            // falls through once x and width are set.
            item.x = page.margins.left;
            item.width = areaWidth;
            [[fallthrough]];
        case LayoutClass::Line: {
            PlacedItem line = start(item, page);
            line.shape = Shape::Line;
            placed.push_back(line);
            return;
        }
        case LayoutClass::Document: {
            PlacedItem document = start(item, page);
            document.shape = Shape::Document;
            // The order matters: PdfDocument reads the title from the first line and the author
            // from the second. The coordinates are unused, as neither is drawn on the page.
            document.lines = {{0, 0, expandVariables(item.title, lookup)}, {0, 0, expandVariables(item.author, lookup)}};
            placed.push_back(document);
            return;
        }
        case LayoutClass::TableRow:
            composeRow(item, page);
            return;
        case LayoutClass::TextLine:
            item.x = page.margins.left;
            item.width = areaWidth;
            break;
        default:
            break;
        }
        const std::string text = contentOf(item, page);
        // Tested after expansion, so an item whose variables all turn out empty is dropped too.
        if (text.empty() && item.omitWhenEmpty) {
            return;
        }
        PlacedItem placedItem = start(item, page);
        if (item.layoutClass == LayoutClass::Rectangle) {
            placedItem.shape = Shape::Frame;
            // Centres one line of text vertically in the frame: with a height of 10 and a font
            // height of 4 the text starts 3 below the upper edge. Further lines run downwards from
            // there without moving the first one up.
            const double textHeight = item.fontSize * kMillimetresPerPoint;
            placeLines(placedItem, text, item, item.y + (item.height - textHeight) / 2);
        } else {
            placeLines(placedItem, text, item, item.y);
        }
        // The sum runs over all pages and is checked before the item is stored. Only texts that
        // reach this point count, not the title and author of a document item.
        placedBytes += text.size();
        if (placedBytes > kMaxPlacedBytes) {
            throw TemplateError("Ausdruck wird zu gross: mehr als " + std::to_string(kMaxPlacedBytes) + " Bytes Text");
        }
        placed.push_back(placedItem);
    }

    // The n-th column of a row goes into the n-th column definition; extra columns are dropped.
    void composeRow(const LayoutItem& row, Page& page)
    {
        // The pointers refer to the row's children, which stay unchanged while the cells are
        // composed. Definitions and columns are told apart by class, so they may be mixed in the
        // template and pair up by their order within each group.
        std::vector<const LayoutItem*> definitions;
        std::vector<const LayoutItem*> columns;
        for (const auto& child : row.children) {
            (child.layoutClass == LayoutClass::ColumnDef ? definitions : columns).push_back(&child);
        }
        for (std::size_t i = 0; i < columns.size() && i < definitions.size(); ++i) {
            // The cell keeps its own content settings, takes x, width and alignment from the
            // column definition, and takes y, font size, weight and colour from the row. As plain
            // text it goes through the normal text path.
            LayoutItem cell = *columns[i];
            cell.layoutClass = LayoutClass::Text;
            cell.x = definitions[i]->x;
            cell.width = definitions[i]->width;
            cell.alignment = definitions[i]->alignment;
            cell.y = row.y;
            cell.fontSize = row.fontSize;
            cell.bold = row.bold;
            cell.colour = row.colour;
            // The row's range has already been checked, so the default covers every page. A range
            // declared on the cell itself still applies.
            composeItem(cell, PageRange(), page);
        }
    }

    const VariableLookup& lookup;
    const ConditionCheck& condition;
    const TextMeasure& measure;
    std::string templateName;
    std::size_t placedBytes = 0;
};

} // namespace

std::vector<PlacedItem> composePages(const PrintTemplate& printTemplate, int pageCount, const VariableLookup& lookup,
                                     const ConditionCheck& condition, const TextMeasure& measure)
{
    Composer composer(lookup, condition, measure);
    for (int number = 1; number <= pageCount; ++number) {
        // Margins start afresh on each page, so a running area has no effect on the following page
        // unless it is placed there again.
        Page page{number, pageCount, Margins{25, 25, 10, 10, 0}};
        for (const auto& output : printTemplate.outputs) {
            const PageRange range = output.pageRange.empty() ? PageRange() : PageRange::parse(output.pageRange);
            // at() relies on buildPrintTemplate having checked that each output names an existing
            // page template.
            composer.composeTemplate(printTemplate.pageTemplates.at(output.templateName), range, page);
        }
    }
    // placed is a member, not a local variable, so without the move the whole list would be
    // copied.
    return std::move(composer.placed);
}

} // namespace tovi::print2::engine
