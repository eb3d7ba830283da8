/*
 * Keeps a path as one byte string and takes it apart by searching for '\', ':' and '.'. Incoming
 * text has its '/' turned into '\' first, so path never holds a '/' and the parsing steps need not
 * look for one. For a long path the system calls build on each other: fileStatus() widens it with
 * toWidePath(), which starts from canonical(). System errors there and in tempDirectory() and
 * currentDirectory() become a ToviException, whereas executablePath() and modulePath() answer with
 * the empty path.
 */
#include "util/FilePath.h"

#include "host/platform/CodePage.h"
#include "host/platform/FileSystem.h"
#include "host/platform/SystemError.h"
#include "util/CharacterClasses.h"
#include "util/ToString.h"
#include "util/ToviException.h"

#include <algorithm>
#include <string>

namespace tovi::util {

namespace {

using exception::ToviException;

constexpr char kSeparator = '\\';
// Compared with the size in bytes; above it fileStatus() turns to the UTF-16 query.
constexpr std::size_t kMaxAnsiPathLength = 260;
constexpr std::size_t kMaxFullPathLength = 32767;

constexpr int kPathConversionError = 610001001;
constexpr int kDirectoryQueryError = 610001014;
constexpr int kFileSystemError = 610001053;

// Message texts; all but kNoMultiByteForm are followed by the system error number.
constexpr const char* kNoTempDirectory =
    "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln, Systemfehlercode ";
constexpr const char* kNoCurrentDirectory = "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode ";
constexpr const char* kNoMultiByteForm =
    "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind";
constexpr const char* kNarrowingFailed = "Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding";

// System errors of an attribute query that mean the path names nothing.
constexpr int kAbsenceErrors[] = {
    platform::error::fileNotFound, platform::error::pathNotFound,   platform::error::invalidDrive,
    platform::error::notReady,     platform::error::badNetworkPath, platform::error::invalidParameter,
    platform::error::invalidName,  platform::error::badPathName,
};

// Marks this library's module for modulePath(nullptr).
const char kModuleAnchor = 0;

// Replaces byte for byte, so the length stays the same; doubled separators are not merged.
std::string normalised(std::string text)
{
    std::replace(text.begin(), text.end(), '/', kSeparator);
    return text;
}

// Building a std::string from a null pointer is undefined, so null is caught here for the callers.
std::string textOrEmpty(const char* text)
{
    return text ? std::string(text) : std::string();
}

bool endsWithSeparator(const std::string& text)
{
    return !text.empty() && text.back() == kSeparator;
}

// Position of the last ':' or '\', or npos.
std::size_t lastSeparator(const std::string& text)
{
    // The ':' counts too, so in "C:file" the name starts at index 2.
    return text.find_last_of(":\\");
}

// True for the names "." and "..", whose dots begin no extension. nameStart must not exceed the
// size, or the subtraction wraps around.
bool isDotComponent(const std::string& text, std::size_t nameStart)
{
    const std::size_t length = text.size() - nameStart;
    return (length == 1 || length == 2) && text.find_first_not_of('.', nameStart) == std::string::npos;
}

// The path is used for the message only. An error outside kAbsenceErrors is raised, so that
// exists() does not report a file as missing when its attributes merely could not be read.
int statusOf(const platform::FileAttributes& attributes, const std::string& path)
{
    if (attributes.valid) {
        return attributes.directory ? FilePath::directory : FilePath::regularFile;
    }
    if (std::find(std::begin(kAbsenceErrors), std::end(kAbsenceErrors), attributes.error) != std::end(kAbsenceErrors)) {
        return FilePath::notFound;
    }
    throw ToviException(kFileSystemError, "Die Dateiattribute von " + path +
                                              " konnten nicht gelesen werden, Systemfehlercode " +
                                              toString(attributes.error));
}

} // namespace

FilePath::FilePath(const std::string& text) : path(normalised(text)) {}

FilePath::FilePath(const char* text) : path(normalised(textOrEmpty(text))) {}

FilePath::FilePath(int folder)
{
    // Both folder functions can raise, and so can this constructor.
    if (folder == temporaryFolder) {
        *this = tempDirectory();
    } else if (folder == currentFolder) {
        *this = currentDirectory();
    }
}

FilePath& FilePath::operator=(const std::string& text)
{
    path = normalised(text);
    return *this;
}

FilePath& FilePath::operator=(const char* text)
{
    path = normalised(textOrEmpty(text));
    return *this;
}

bool FilePath::operator==(const char* text) const
{
    // The text is compared as it stands, without normalising, so one that contains '/' equals no
    // path.
    return text ? path == text : path.empty();
}

FilePath& FilePath::operator+=(const FilePath& other)
{
    // The other path is normalised already. No separator is added: "a" and "b" give "ab".
    path += other.path;
    return *this;
}

FilePath& FilePath::operator+=(const std::string& text)
{
    path += normalised(text);
    return *this;
}

FilePath& FilePath::operator+=(const char* text)
{
    return *this += textOrEmpty(text);
}

FilePath& FilePath::operator+=(char c)
{
    path += c == '/' ? kSeparator : c;
    return *this;
}

FilePath FilePath::operator+(const FilePath& other) const
{
    // Works on a temporary copy, so this path stays unchanged; the other + and / operators do the
    // same.
    return FilePath(*this) += other;
}

FilePath FilePath::operator+(const std::string& text) const
{
    return FilePath(*this) += text;
}

FilePath FilePath::operator+(const char* text) const
{
    return FilePath(*this) += text;
}

FilePath FilePath::operator+(char c) const
{
    return FilePath(*this) += c;
}

FilePath& FilePath::operator/=(const FilePath& other)
{
    // Joined with itself, the separator must not become part of the right-hand side as well.
    if (&other == this) {
        // The copy has another address, so the second call takes the normal way: "a" joined with
        // itself gives "a\a".
        return *this /= FilePath(other);
    }
    if (!path.empty() && !other.path.empty() && !endsWithSeparator(path) && other.path.front() != kSeparator) {
        path += kSeparator;
    }
    path += other.path;
    return *this;
}

FilePath& FilePath::operator/=(const std::string& text)
{
    // Converting first lets the join see a leading '/' as a separator: "a" and "/b" give "a\b",
    // not "a\\b".
    return *this /= FilePath(text);
}

FilePath& FilePath::operator/=(const char* text)
{
    return *this /= FilePath(text);
}

FilePath FilePath::operator/(const FilePath& other) const
{
    return FilePath(*this) /= other;
}

FilePath FilePath::operator/(const std::string& text) const
{
    return FilePath(*this) /= text;
}

FilePath FilePath::operator/(const char* text) const
{
    return FilePath(*this) /= text;
}

void FilePath::splitPath(FilePath& directoryPart, FilePath& fileName, FilePath& extension) const
{
    // Work on a copy: an output may be this object.
    const std::string text = path;
    // Cleared before the early return, so an empty path gives three empty parts and no old values
    // remain.
    directoryPart = FilePath();
    fileName = FilePath();
    extension = FilePath();
    if (text.empty()) {
        return;
    }

    // From here drive is the index of the last character the directory must keep: 2 for "C:\x", 1
    // for "C:x", and 0 without a colon, which is the root separator in "\x".
    std::size_t drive = text.find(':');
    if (drive == std::string::npos) {
        drive = 0;
    } else if (drive + 1 < text.size() && text[drive + 1] == kSeparator) {
        ++drive;
    }
    const std::size_t last = lastSeparator(text);
    const std::size_t nameStart = last == std::string::npos ? 0 : last + 1;

    std::size_t dot = std::string::npos;
    if (!isDotComponent(text, nameStart)) {
        const std::size_t found = text.rfind('.');
        // A dot before the name belongs to a directory: in "a.b\c" the dot is at 1 and the name at
        // 4, so there is no extension.
        if (found != std::string::npos && found >= nameStart) {
            dot = found;
        }
    }
    if (dot == std::string::npos) {
        fileName.path = text.substr(nameStart);
    } else {
        extension.path = text.substr(dot);
        fileName.path = text.substr(nameStart, dot - nameStart);
    }

    if (nameStart > 0) {
        // In "C:\dir\f" nameStart is 7 and drive 2; 2 < 6 holds and the separator at 6 is dropped.
        // In "C:\f" 2 < 2 fails and "C:\" is kept.
        const bool dropSeparator = drive < nameStart - 1;
        directoryPart.path = text.substr(0, dropSeparator ? nameStart - 1 : nameStart);
    }
    // For "C:\dir\" the separator was dropped and the empty name becomes "."; for "C:\" it is
    // still in the directory part and the name stays empty.
    if (endsWithSeparator(text) && !endsWithSeparator(directoryPart.path)) {
        fileName.path = ".";
    }
}

FilePath FilePath::getFileName() const
{
    FilePath directoryPart, fileName, extension;
    splitPath(directoryPart, fileName, extension);
    return fileName;
}

FilePath FilePath::getExtension() const
{
    FilePath directoryPart, fileName, extension;
    splitPath(directoryPart, fileName, extension);
    return extension;
}

FilePath FilePath::getFileNameWithExtension() const
{
    FilePath directoryPart, fileName, extension;
    splitPath(directoryPart, fileName, extension);
    // The extension carries its own dot, so plain concatenation restores the full name.
    return fileName + extension;
}

void FilePath::removeFileName()
{
    if (endsWithSeparator(path)) {
        path += '.';
    }
    const std::size_t last = lastSeparator(path);
    if (last == std::string::npos) {
        path.clear();
        return;
    }
    const int root = rootPosition();
    // The cut must not reach into the root: "\\srv\share" has its root end at 10 and last at 5, so
    // it stays whole, while "C:\f" is cut to length 3.
    if (root != -1 && static_cast<std::size_t>(root) >= last) {
        path.resize(static_cast<std::size_t>(root) + 1);
    } else if (last == 1 && path[1] == ':') {
        // "C:file": the drive keeps its colon.
        path.resize(2);
    } else {
        path.resize(last);
    }
}

FilePath FilePath::getParentDirectory() const
{
    FilePath parent(*this);
    parent.removeFileName();
    return parent;
}

int FilePath::rootPosition() const
{
    if (path.size() > 4 && path[0] == kSeparator && path[1] == kSeparator) {
        // Starts behind the leading pair. In "\\srv\share\f" this finds 5, and the next search
        // finds the end of the share at 11.
        const std::size_t server = path.find(kSeparator, 2);
        if (server == std::string::npos) {
            return -1;
        }
        const std::size_t share = path.find(kSeparator, server + 1);
        // With no separator after the share, the whole text is the root.
        return static_cast<int>(share == std::string::npos ? path.size() - 1 : share);
    }
    if (path.size() >= 3 && path[1] == ':' && path[2] == kSeparator) {
        return 2;
    }
    return !path.empty() && path[0] == kSeparator ? 0 : -1;
}

void FilePath::removeTrailingSeparator()
{
    // A root is no exception: "C:\" becomes "C:".
    if (endsWithSeparator(path)) {
        path.pop_back();
    }
}

void FilePath::replaceExtension(const std::string& extension)
{
    std::string replacement = extension;
    // An empty replacement gets no dot, which is how an extension is removed.
    if (!replacement.empty() && replacement.front() != '.') {
        replacement.insert(0, 1, '.');
    }
    replacement = normalised(replacement);

    const std::size_t last = lastSeparator(path);
    const std::size_t nameStart = last == std::string::npos ? 0 : last + 1;
    const std::size_t dot = path.rfind('.');
    // Cuts only at a dot inside the name: "a.b\c" with "xml" becomes "a.b\c.xml".
    if (dot != std::string::npos && dot >= nameStart && !isDotComponent(path, nameStart)) {
        path.resize(dot);
    }
    path += replacement;
}

int FilePath::pathKind() const
{
    if (path.size() <= 2) {
        return relativePath;
    }
    if (path[0] == kSeparator && path[1] == kSeparator) {
        // Both kinds begin with two separators, so the third character decides: "\\?\C:\a" is a
        // devicePath, "\\srv\share" a networkPath.
        return path[2] == '?' || path[2] == '.' ? devicePath : networkPath;
    }
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. "C:x" fails
    // the last test and counts as relative.
    if (isAsciiLetter(static_cast<unsigned char>(path[0])) && path[1] == ':' && path[2] == kSeparator) {
        return drivePath;
    }
    return relativePath;
}

FilePath FilePath::canonical() const
{
    if (path.empty()) {
        return currentDirectory();
    }
    const platform::PathResult full = platform::getFullPathName(path, kMaxFullPathLength);
    if (full.error != platform::error::success) {
        throw ToviException(kFileSystemError,
                            "Der Dateipfad von \"" + path + "\" konnte nicht kanonisiert werden");
    }
    return FilePath(full.path);
}

std::u16string FilePath::toWidePath() const
{
    // Must be canonical before the prefix goes on, because Windows does not resolve "." and ".."
    // behind "\\?\".
    std::string text = canonical().path;
    if (text.compare(0, 2, "\\\\") != 0) {
        text.insert(0, "\\\\?\\");
    }
    platform::WideText wide = platform::multiByteToWide(platform::fileApiCodePage(), text);
    if (wide.error != platform::error::success) {
        throw ToviException(kPathConversionError, "Fehler bei der Pfadkonvertierung von " + text +
                                                      " nach UTF-16, Systemfehlercode " +
                                                      toString(wide.error));
    }
    // A plain return would copy wide.text, as it is a member of a local and not a local itself.
    return std::move(wide.text);
}

int FilePath::fileStatus() const
{
    if (path.size() <= kMaxAnsiPathLength) {
        return statusOf(platform::getFileAttributes(path), path);
    }
    return statusOf(platform::getFileAttributesWide(toWidePath()), path);
}

std::ostream& operator<<(std::ostream& out, const FilePath& path)
{
    return out << path.getPath();
}

FilePath tempDirectory()
{
    const platform::PathResult result = platform::getTempPath();
    if (result.error != platform::error::success) {
        throw ToviException(kDirectoryQueryError, kNoTempDirectory + toString(result.error));
    }
    return FilePath(result.path);
}

FilePath currentDirectory()
{
    const platform::PathResult result = platform::getCurrentDirectory();
    if (result.error != platform::error::success) {
        throw ToviException(kDirectoryQueryError, kNoCurrentDirectory + toString(result.error));
    }
    return FilePath(result.path);
}

FilePath executablePath()
{
    const platform::PathResult result = platform::getExecutableFileName();
    return result.error == platform::error::success ? FilePath(result.path) : FilePath();
}

FilePath modulePath(const void* address)
{
    // For null, the anchor supplies an address that lies inside this library.
    const platform::PathResult result = platform::getModuleFileName(address ? address : &kModuleAnchor);
    return result.error == platform::error::success ? FilePath(result.path) : FilePath();
}

FilePath moduleDirectory(const void* address)
{
    // An unknown module gives the empty path, whose parent is empty too, so nothing is raised
    // here.
    return modulePath(address).getParentDirectory();
}

std::string narrowPath(const char16_t* text)
{
    if (!text) {
        return std::string();
    }
    platform::MultiByteText narrow = platform::wideToMultiByte(platform::fileApiCodePage(), text, '?');
    if (narrow.error != platform::error::success) {
        throw ToviException(kPathConversionError, kNarrowingFailed + toString(narrow.error));
    }
    // With a character replaced by '?', the result would no longer name the same file, so it is
    // refused rather than returned.
    if (narrow.usedDefaultChar) {
        throw ToviException(kDirectoryQueryError, kNoMultiByteForm);
    }
    return std::move(narrow.text);
}

std::string dllFileName(const std::string& name)
{
    return name + ".dll";
}

} // namespace tovi::util
