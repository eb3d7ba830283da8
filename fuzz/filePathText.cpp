// Feeds hostile path texts to FilePath's text operations and the lexical canonical form: none of them may
// raise except the canonical form's documented ToviException, and none may read outside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "util/FilePath.h"
#include "util/ToviException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tovi::util::FilePath path(text);

    tovi::util::FilePath directory, fileName, extension;
    path.splitPath(directory, fileName, extension);
    (void)path.getFileNameWithExtension();
    (void)path.rootPosition();
    (void)path.pathKind();
    (void)(path / text);

    tovi::util::FilePath parent = path;
    parent.removeFileName();
    parent.removeTrailingSeparator();
    tovi::util::FilePath renamed = path;
    renamed.replaceExtension(text.substr(0, 8));

    try {
        (void)path.canonical();
    } catch (const tovi::exception::ToviException&) {
    }
    return 0;
}
