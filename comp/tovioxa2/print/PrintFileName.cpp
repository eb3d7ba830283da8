/*
 * Works out the name of one print output from the configured path and the name of a payload block.
 * makePrintFileName picks one of four forms; the two that put the block name into a path first
 * send it through convertUtf8ToAnsi and then asFileNamePart, while the bare document name is
 * handed back as it came. The functions keep no state, and their one side effect is a log line
 * when a conversion fails or loses characters.
 */
#include "comp/tovioxa2/print/PrintFileName.h"

#include "comp/tovioxa2/HostLog.h"
#include "host/platform/CodePage.h"
#include "host/platform/WindowsCodePages.h"
#include "util/FilePath.h"
#include "util/TextReplace.h"
#include "util/TextSearch.h"

#include <algorithm>

namespace tovi::oxa2 {
namespace {

constexpr int kInconsistency = 3;

// The block name as one path component: no separators, and never "." or "..", which would name a
// directory where "%t" stands for a whole component.
std::string asFileNamePart(std::string name)
{
    // The colon goes too, since on Windows it marks a drive or a named stream: "a:b/c" becomes
    // "a_b_c".
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\\' || c == '/' || c == ':'; }, '_');
    // ".." becomes "__", but "a.b" keeps its dot because it holds another character. An empty name
    // stays empty.
    if (!name.empty() && name.find_first_not_of('.') == std::string::npos) {
        std::replace(name.begin(), name.end(), '.', '_');
    }
    return name;
}

} // namespace

bool isAsciiOnly(const std::string& text)
{
    // Where char is signed, the byte 0xC3 would be negative and pass the comparison without the
    // cast. The empty text counts as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string convertUtf8ToAnsi(const std::string& text)
{
    // Also takes the empty text out of the way, so that an empty result further down means a
    // failed step and not an empty input.
    if (isAsciiOnly(text)) {
        return text;
    }
    const platform::CodePage codePage = platform::fileApiCodePage();
    const std::string codePageName = codePage == platform::CodePage::ansi ? "ANSI" : "OEM";
    const platform::WideText wide = platform::multiByteToWide(codePage, text);
    // A failed first step yields an empty result here, so the one check below covers both steps.
    const platform::MultiByteText converted =
        wide.error == 0 ? platform::wideToWindowsCodePage(platform::windowsCodePageFor(codePage), wide.text, '_')
                        : platform::MultiByteText{};
    if (wide.text.empty() || converted.text.empty()) {
        logToHost(kInconsistency, "Konvertierung von UTF-8 in die aktuelle " + codePageName +
                                      "-Codepage fehlgeschlagen: Es wird der Originalstring beibehalten");
        return text;
    }
    if (converted.usedDefaultChar) {
        logToHost(kInconsistency, "Problem bei der Konvertierung von UTF-8 in die aktuelle " + codePageName +
                                      "-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden und wurde "
                                      "durch einen Unterstrich ersetzt");
    }
    return converted.text;
}

std::string makePrintFileName(const std::string& ausgabepfad, const std::string& blockName, bool nurDokumentname,
                              bool mehrereBloecke)
{
    if (nurDokumentname) {
        return blockName.empty() ? "Uebertragungsprotokoll" : blockName;
    }
    if (!mehrereBloecke) {
        return util::FilePath(ausgabepfad).getPath();
    }
    const std::string name = asFileNamePart(convertUtf8ToAnsi(blockName));
    // With "out\%t.pdf" and the block name "a/b" the result is "out\a_b.pdf".
    if (util::contains(ausgabepfad, "%t")) {
        return util::FilePath(util::replaceAll(ausgabepfad, "%t", name)).getPath();
    }
    util::FilePath directory;
    util::FilePath baseName;
    util::FilePath extension;
    util::FilePath(ausgabepfad).splitPath(directory, baseName, extension);
    std::string result = directory.getPath();
    // An empty directory gets no backslash, as "report_a.pdf" would otherwise turn into a path at
    // the root of the drive.
    if (!result.empty() && result.back() != '\\') {
        result += '\\';
    }
    // No dot is added here, so the extension has to bring its own.
    return result + baseName.getPath() + "_" + name + extension.getPath();
}

} // namespace tovi::oxa2
