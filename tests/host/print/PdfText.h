// The text of a PDF as pdftotext (poppler-utils) extracts it, for checks of written reports.
#pragma once

#include <cstdio>
#include <string>

namespace tovi::testing {

// `mode` is a pdftotext option such as "-layout" or "-raw"; the empty text when the tool fails.
inline std::string pdfText(const std::string& pdf, const std::string& mode = "-layout")
{
    std::string text;
    FILE* pipe = popen(("pdftotext " + mode + " '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (!pipe) {
        return text;
    }
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    pclose(pipe);
    return text;
}

} // namespace tovi::testing
