/*
 * Reads the file at the stored path through the whole-file reader.
 */
#include "host/lib/FileSystemObject.h"

#include "host/lib/WholeFile.h"

namespace tovi::host {

bool FileSystemObject::readFile(std::string& content) { return readWholeFile(path, content); }

} // namespace tovi::host
