// Text widths for the layout, measured with the fonts the PDF is written with.
#pragma once

#include <string>

namespace tovi::print2::engine {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in millimetres of the UTF-8 text set in the given size (points).
    virtual double width(const std::string& text, double fontSize, bool bold) const = 0;
};

// Points to millimetres.
constexpr double kMillimetresPerPoint = 25.4 / 72.0;

} // namespace tovi::print2::engine
