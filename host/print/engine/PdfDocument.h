// A PDF document written with libharu: A4 pages, the standard Helvetica fonts in WinAnsi encoding,
// and the placed items of a layout drawn onto them. Raises std::runtime_error when libharu fails.
#pragma once

#include "host/print/engine/PlacedItem.h"
#include "host/print/engine/TextMeasure.h"

#include <memory>
#include <string>
#include <vector>

namespace tovi::print2::engine {

class PdfDocument : public TextMeasure {
public:
    PdfDocument();
    ~PdfDocument() override;
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    double width(const std::string& text, double fontSize, bool bold) const override;

    // Adds `pageCount` pages and draws every item on its page.
    void draw(const std::vector<PlacedItem>& items, int pageCount);
    void save(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace tovi::print2::engine
