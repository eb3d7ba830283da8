// The single-byte Windows code pages that print files and PDF texts are written in, emulated:
// Windows-1252 (the ANSI code page of Western European systems) and 850 (their OEM code page).
//
//   wideToWindowsCodePage(WindowsCodePage::windows1252, u"Gr\u00FC\u00DFe \u20AC", '_').text == "Gr\xFC\xDF" "e \x80"
#pragma once

#include "host/platform/CodePage.h"

#include <string_view>

namespace tovi::platform {

enum class WindowsCodePage { windows1252, oem850 };

// The emulated code page for the file functions' code page: ANSI is Windows-1252, OEM is 850.
WindowsCodePage windowsCodePageFor(CodePage codePage);

// `text` in the code page, in the manner of WideCharToMultiByte without best-fit mapping: a
// character the code page lacks (a surrogate pair counts as one) becomes `defaultChar` and sets
// `usedDefaultChar`. Never fails.
MultiByteText wideToWindowsCodePage(WindowsCodePage codePage, std::u16string_view text, char defaultChar);

} // namespace tovi::platform
