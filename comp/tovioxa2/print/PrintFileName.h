// Names of print outputs: the block name goes into the output path when several blocks are
// printed, converted to the code page of the file functions.
//
//   makePrintFileName("out/report.pdf", "a", false, true)  == "out\\report_a.pdf"
//   makePrintFileName("out_%t.pdf", "a", false, true)      == "out_a.pdf"
//   makePrintFileName("x", "", true, false)                == "Uebertragungsprotokoll"
#pragma once

#include <string>

namespace tovi::oxa2 {

// True when no byte of the text is 0x80 or above.
bool isAsciiOnly(const std::string& text);

// The UTF-8 text in the code page of the file functions (ANSI, else OEM); a character the code
// page lacks becomes '_' (with a level-3 line); a text that cannot be converted stays unchanged
// (with a level-3 line).
std::string convertUtf8ToAnsi(const std::string& text);

// With `nurDokumentname` the block name, or "Uebertragungsprotokoll" for none; with several blocks
// the path with the converted block name in place of each "%t", or inserted as "_" + name before
// the extension; else the path itself. Paths come back with backslashes. Separators and colons in
// a block name become '_', so that a name can never lead the file elsewhere.
std::string makePrintFileName(const std::string& ausgabepfad, const std::string& blockName, bool nurDokumentname,
                              bool mehrereBloecke);

} // namespace tovi::oxa2
