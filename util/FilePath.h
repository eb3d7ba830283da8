// File-system paths with the rules of Windows paths, on every platform.
//
//   FilePath("C:/a/b.txt").getPath() == "C:\\a\\b.txt"   // every '/' that comes in as text becomes '\'
//   FilePath("C:\\a") / "b"           == "C:\\a\\b"
//
// The text operations never raise. The file-system operations ask the system through the platform services
// and raise tovi::exception::ToviException (610001053, 610001014 or 610001001) when the system fails.
#pragma once

#include <ostream>
#include <string>

namespace tovi::util {

class FilePath {
public:
    // Values of fileStatus(); 1 is not used.
    enum Status { notFound = 0, regularFile = 2, directory = 3 };
    // Values of pathKind().
    enum Kind { devicePath = 0, networkPath = 1, drivePath = 2, relativePath = 3 };
    // Folders for FilePath(int).
    enum Folder { temporaryFolder = 0, currentFolder = 1 };

    FilePath() = default;
    FilePath(const std::string& text);
    // A null text is the empty path.
    FilePath(const char* text);
    // 0 the temporary directory, 1 the current directory, any other value the empty path.
    explicit FilePath(int folder);

    FilePath& operator=(const std::string& text);
    // A null text is the empty path.
    FilePath& operator=(const char* text);

    const std::string& getPath() const { return path; }
    const std::string& asString() const { return path; }
    const char* c_str() const { return path.c_str(); }

    // Byte-exact comparison, case-sensitive; a null text compares as the empty text.
    bool operator==(const FilePath& other) const { return path == other.path; }
    bool operator!=(const FilePath& other) const { return path != other.path; }
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }

    // Plain concatenation; texts and characters are normalised first: FilePath("x") + '/' == "x\\".
    FilePath& operator+=(const FilePath& other);
    FilePath& operator+=(const std::string& text);
    FilePath& operator+=(const char* text);
    FilePath& operator+=(char c);
    FilePath operator+(const FilePath& other) const;
    FilePath operator+(const std::string& text) const;
    FilePath operator+(const char* text) const;
    FilePath operator+(char c) const;

    // Joins with one '\' between non-empty parts unless one is there already; two that meet stay two:
    // "a\\" / "b" == "a\\b", "a\\" / "\\b" == "a\\\\b", "" / "b" == "b".
    FilePath& operator/=(const FilePath& other);
    FilePath& operator/=(const std::string& text);
    FilePath& operator/=(const char* text);
    FilePath operator/(const FilePath& other) const;
    FilePath operator/(const std::string& text) const;
    FilePath operator/(const char* text) const;

    // "C:\\dir\\file.txt" gives "C:\\dir", "file", ".txt"; "C:\\file.txt" gives "C:\\" (a drive root keeps
    // its separator); "C:\\dir\\" gives "C:\\dir", ".", "".
    void splitPath(FilePath& directoryPart, FilePath& fileName, FilePath& extension) const;
    // The file name without extension.
    FilePath getFileName() const;
    // The extension with its leading '.'.
    FilePath getExtension() const;
    FilePath getFileNameWithExtension() const;

    // The path becomes its parent: "C:\\dir\\f" gives "C:\\dir", "C:\\f" gives "C:\\", "C:f" gives "C:",
    // "f" gives "".
    void removeFileName();
    FilePath getParentDirectory() const;

    // Index of the root's last character, or -1: 2 for "C:\\x", 11 for "\\\\srv\\share\\f", 0 for "\\x".
    int rootPosition() const;
    // Drops one final '\'.
    void removeTrailingSeparator();
    // "a\\b.txt" with "xml" gives "a\\b.xml"; with "" gives "a\\b"; "a\\b" with ".xml" gives "a\\b.xml".
    void replaceExtension(const std::string& extension);

    // A Kind value; paths of two characters or fewer are relative.
    int pathKind() const;
    bool isAbsolute() const { return pathKind() != relativePath; }

    // The absolute form with "." and ".." resolved; the empty path gives the current directory.
    FilePath canonical() const;
    // The canonical path with the extended-length prefix "\\\\?\\" (unless it begins with "\\\\") in UTF-16;
    // c_str() of the result is zero-terminated.
    std::u16string toWidePath() const;
    // A Status value; a missing path is notFound, not an error.
    int fileStatus() const;
    bool exists() const { return fileStatus() != notFound; }

private:
    std::string path;
};

std::ostream& operator<<(std::ostream& out, const FilePath& path);

// The temporary directory, ending with '\'.
FilePath tempDirectory();
FilePath currentDirectory();
// The process's executable; the empty path when the system cannot tell.
FilePath executablePath();
// The file of the module that holds `address` (null: the module of this library); empty when there is none.
FilePath modulePath(const void* address);
FilePath moduleDirectory(const void* address);
// A UTF-16 path in the file functions' code page; null gives the empty text.
std::string narrowPath(const char16_t* text);
// "abc" gives "abc.dll".
std::string dllFileName(const std::string& name);

} // namespace tovi::util
