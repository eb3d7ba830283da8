// Conversion between the system's multi-byte code pages and UTF-16, in the manner of MultiByteToWideChar and
// WideCharToMultiByte.
//
// On this platform the ANSI and the OEM code page are both UTF-8, the encoding of file names.
#pragma once

#include <string>
#include <string_view>

namespace tovi::platform {

enum class CodePage { ansi, oem };

// Whether the file functions take their texts in the ANSI code page (else the OEM code page).
bool areFileApisAnsi();
// The code page of the file functions' texts.
CodePage fileApiCodePage();

struct WideText {
    std::u16string text;
    int error = 0; // a system error number; 0 on success
};

// `text` in `codePage` as UTF-16. A byte sequence that is not valid in the code page fails with
// error::noUnicodeTranslation.
WideText multiByteToWide(CodePage codePage, std::string_view text);

struct MultiByteText {
    std::string text;
    bool usedDefaultChar = false; // a character had no form in the code page and became `defaultChar`
    int error = 0;                // a system error number; 0 on success
};

// `text` in `codePage`; a code unit that forms no character (an unpaired surrogate) becomes `defaultChar`.
MultiByteText wideToMultiByte(CodePage codePage, std::u16string_view text, char defaultChar);

} // namespace tovi::platform
