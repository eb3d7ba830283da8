// The values the XML reader found for one registered path: byte ranges of the caller's buffer,
// never copies, so the buffer must outlive every result that points into it.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tovi::util::xml {

// A stretch of the caller's input.
struct ByteRange {
    const char* data = nullptr;
    std::size_t length = 0;
};

using PrefixMap = std::map<std::string, std::string>;
// The declarations of one element, shared by every value taken from it: an element with many
// declarations and many attribute values costs one map, not one per value.
using SharedPrefixMap = std::shared_ptr<const PrefixMap>;

struct ResultColumn {
    // The path as registered; null for a column that never received a value.
    std::shared_ptr<const std::string> path;
    // One range per captured occurrence, in document order: the raw text between the tags
    // (child markup included), or between the quotes of an attribute.
    std::vector<ByteRange> values;
    // Per value: the namespace declarations made on the element that carries it; never null.
    std::vector<SharedPrefixMap> prefixMappings;
    // Paths of the child columns created so far under this column.
    std::vector<std::shared_ptr<const std::string>> childPaths;
    // For a path with child paths: per captured occurrence, one column per child path up to the last
    // child path that took a value in that occurrence (none when no child path did).
    std::vector<std::vector<ResultColumn>> occurrences;
    // Per value: the whole element, start tag to end tag; empty for an attribute value.
    std::vector<ByteRange> elementRanges;
};

} // namespace tovi::util::xml
