// The paths whose element content the reader replaces while it writes a copy of the document,
// and afterwards where each replacement stands in that copy. Entries that match one element write
// their replacements one after the other; an element inside a replaced one is not replaced itself.
//
//   TransformationSet set;
//   int secret = set.add("/r/Passwort", "***");
//   parseXmlPaths(result, data, size, QueryPathNode(), set, &copy, "", nullptr, "");
//   set.getPositions(secret)   // {offset, length} in `copy` per replaced element
#pragma once

#include "util/xml/ITransformationFunction.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tovi::util::xml {

struct TransformationPosition {
    std::size_t offset; // in the output text
    std::size_t length;
};

class TransformationSet {
public:
    struct Entry {
        std::string path;
        ITransformationFunction* function;
    };

    // Replaces the content at `path` by `text`; returns the entry's index.
    int add(const std::string& path, const std::string& text);
    // Replaces the content at `path` by what `function` returns; the caller keeps ownership.
    int add(const std::string& path, ITransformationFunction* function);

    const std::vector<Entry>& getEntries() const { return entries; }
    // Empty for an unknown index or path.
    const std::vector<TransformationPosition>& getPositions(int index) const;
    const std::vector<TransformationPosition>& getPositions(const std::string& path) const;

    void recordPosition(std::size_t index, TransformationPosition position);

private:
    std::vector<Entry> entries;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions;
    std::vector<std::vector<TransformationPosition>> positions;
};

} // namespace tovi::util::xml
