/*
 * Draws placed items into a PDF with libharu and measures texts for the layout. Both use the same
 * fonts and the same encoding, so line breaks and alignment computed beforehand fit the drawn
 * text. libharu reports errors to recordError, which only stores them; check() turns a stored
 * error into an exception after each larger step. Layout coordinates run down from the top in
 * millimetres and PDF coordinates up from the bottom in points, so the y values are flipped when
 * drawing.
 */
#include "host/print/engine/PdfDocument.h"

#include "host/print/engine/EngineError.h"
#include "host/platform/WindowsCodePages.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace tovi::print2::engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

double points(double millimetres)
{
    return millimetres / kMillimetresPerPoint;
}

// The PDF's standard fonts use WinAnsi encoding, which is Windows-1252. A text that is no valid
// UTF-8 keeps its ASCII characters only.
std::string toWinAnsi(const std::string& utf8)
{
    const platform::WideText wide = platform::multiByteToWide(platform::CodePage::ansi, utf8);
    if (wide.error == 0) {
        return platform::wideToWindowsCodePage(platform::WindowsCodePage::windows1252, wide.text, '?').text;
    }
    std::string ascii = utf8;
    // Replaces byte by byte, so a character of two bytes becomes two question marks.
    std::replace_if(ascii.begin(), ascii.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }, '?');
    return ascii;
}

// Called from within libharu's C code, so it stores the error instead of throwing through it. The
// first error is kept because later ones are often just its consequences.
void recordError(HPDF_STATUS error, HPDF_STATUS detail, void* userData)
{
    auto* first = static_cast<std::pair<HPDF_STATUS, HPDF_STATUS>*>(userData);
    if (first->first == HPDF_OK) {
        *first = {error, detail};
    }
}

} // namespace

// libharu holds the address of the error field, so this object must not move while the document
// exists. The font handles belong to the document and are freed with it.
struct PdfDocument::Impl {
    std::pair<HPDF_STATUS, HPDF_STATUS> error{HPDF_OK, HPDF_OK};
    HPDF_Doc pdf = nullptr;
    HPDF_Font regular = nullptr;
    HPDF_Font bold = nullptr;

    void check(const char* step) const
    {
        // The error is not reset, so after one failure every later check raises as well and a
        // damaged document is not reported as saved.
        if (error.first != HPDF_OK) {
            std::ostringstream message;
            message << "PDF-Erstellung fehlgeschlagen bei " << step << ": libharu-Fehler 0x" << std::hex
                    << error.first << ", Detail " << std::dec << error.second;
            throw EngineError(message.str());
        }
    }

    HPDF_Font font(bool isBold) const { return isBold ? bold : regular; }

    void drawText(HPDF_Page page, const PlacedItem& item) const
    {
        const double angle = item.angle * kPi / 180;
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        const double pageHeight = HPDF_Page_GetHeight(page);
        HPDF_Page_SetRGBFill(page, item.colour.red, item.colour.green, item.colour.blue);
        HPDF_Page_SetRGBStroke(page, item.colour.red, item.colour.green, item.colour.blue);
        for (const auto& line : item.lines) {
            // Offsets from the item's anchor, turned counter-clockwise around it.
            const double dx = points(line.x - item.x);
            const double dy = points(line.baseline - item.y);
            // dy points down in the layout but up in the PDF, hence its signs. At 90 degrees the
            // cosine is 0 and the sine 1, so x grows with dy and y with dx: the text runs upwards
            // and the next line lies to the right of it.
            const double x = points(item.x) + dx * cosine + dy * sine;
            const double y = pageHeight - points(item.y) + dx * sine - dy * cosine;
            const std::string text = toWinAnsi(line.text);
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, font(item.bold), static_cast<HPDF_REAL>(item.fontSize));
            // The matrix turns the letters themselves by the same angle; x and y are already
            // turned and are used as they are.
            HPDF_Page_SetTextMatrix(page, cosine, sine, -sine, cosine, x, y);
            HPDF_Page_ShowText(page, text.c_str());
            HPDF_Page_EndText(page);
            // The underline is a stroked path and must come after EndText, as PDF allows no path
            // drawing inside a text block. TextWidth uses the font set above and returns points.
            if (item.underline) {
                const double length = HPDF_Page_TextWidth(page, text.c_str());
                // The shift is at right angles to the baseline, so the line also stays below
                // turned text. At 10 points it lies 1.2 points below and is about 0.56 points
                // thick.
                const double below = item.fontSize * 0.12;
                HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(item.fontSize / 18));
                HPDF_Page_MoveTo(page, x + below * sine, y - below * cosine);
                HPDF_Page_LineTo(page, x + length * cosine + below * sine, y + length * sine - below * cosine);
                HPDF_Page_Stroke(page);
            }
        }
    }

    void drawItem(HPDF_Page page, const PlacedItem& item) const
    {
        const double pageHeight = HPDF_Page_GetHeight(page);
        switch (item.shape) {
        // An area marks out space in the layout and leaves no trace on the page.
        case Shape::Area:
            return;
        case Shape::Document:
            // Goes into the document properties, not onto the page. The two lines must be in the
            // order in which composeItem stores them.
            HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, toWinAnsi(item.lines.at(0).text).c_str());
            HPDF_SetInfoAttr(pdf, HPDF_INFO_AUTHOR, toWinAnsi(item.lines.at(1).text).c_str());
            return;
        case Shape::Line:
            HPDF_Page_SetRGBStroke(page, item.colour.red, item.colour.green, item.colour.blue);
            HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(points(item.lineWidth)));
            // Runs from corner to corner of the box: height 0 gives a horizontal line, width 0 a
            // vertical one.
            HPDF_Page_MoveTo(page, points(item.x), pageHeight - points(item.y));
            HPDF_Page_LineTo(page, points(item.x + item.width), pageHeight - points(item.y + item.height));
            HPDF_Page_Stroke(page);
            return;
        case Shape::Frame:
            HPDF_Page_SetRGBStroke(page, item.colour.red, item.colour.green, item.colour.blue);
            HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(points(item.lineWidth)));
            // PDF rectangles start at the lower left corner, so the item's height is added to y
            // before flipping.
            HPDF_Page_Rectangle(page, points(item.x), pageHeight - points(item.y + item.height), points(item.width),
                                points(item.height));
            HPDF_Page_Stroke(page);
            // Leaves the switch instead of returning, so the text inside the frame is drawn after
            // its border.
            break;
        case Shape::Text:
            break;
        }
        drawText(page, item);
    }
};

PdfDocument::PdfDocument() : impl(std::make_unique<Impl>())
{
    // The handler gets the address of the error field as its user data, and recordError casts it
    // back to the same pair type.
    impl->pdf = HPDF_New(recordError, &impl->error);
    if (!impl->pdf) {
        throw EngineError("PDF-Erstellung fehlgeschlagen: libharu kann kein Dokument anlegen");
    }
    HPDF_SetCompressionMode(impl->pdf, HPDF_COMP_ALL);
    impl->regular = HPDF_GetFont(impl->pdf, "Helvetica", "WinAnsiEncoding");
    impl->bold = HPDF_GetFont(impl->pdf, "Helvetica-Bold", "WinAnsiEncoding");
    // One check covers both fonts and the compression setting, since the first error stays stored.
    impl->check("den Schriften");
}

PdfDocument::~PdfDocument()
{
    HPDF_Free(impl->pdf);
}

double PdfDocument::width(const std::string& text, double fontSize, bool bold) const
{
    const std::string encoded = toWinAnsi(text);
    const HPDF_TextWidth measured = HPDF_Font_TextWidth(impl->font(bold), reinterpret_cast<const HPDF_BYTE*>(encoded.data()),
                                                        static_cast<HPDF_UINT>(encoded.size()));
    // libharu measures in thousandths of the font size: 5560 at 10 points is 55.6 points, which is
    // then converted to millimetres as the layout expects.
    return measured.width * fontSize / 1000 * kMillimetresPerPoint;
}

void PdfDocument::draw(const std::vector<PlacedItem>& items, int pageCount)
{
    // All pages are created first, so the items may come in any page order. Page numbers refer to
    // the pages added by this call.
    std::vector<HPDF_Page> pages;
    for (int i = 0; i < pageCount; ++i) {
        HPDF_Page page = HPDF_AddPage(impl->pdf);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        pages.push_back(page);
    }
    impl->check("den Seiten");
    for (const auto& item : items) {
        // Items for a page outside the range are skipped, which also keeps the index below valid.
        if (item.page >= 1 && item.page <= pageCount) {
            impl->drawItem(pages[static_cast<std::size_t>(item.page - 1)], item);
        }
    }
    impl->check("den Elementen");
}

void PdfDocument::save(const std::string& path)
{
    HPDF_SaveToFile(impl->pdf, path.c_str());
    impl->check(("dem Schreiben von " + path).c_str());
}

} // namespace tovi::print2::engine
