// The raw bytes of a result column's values, as texts, for comparing them in tests.
#pragma once

#include "util/xml/XmlResultSet.h"

#include <string>
#include <vector>

namespace tovi::util::xml {

inline std::vector<std::string> rawValues(const XmlResultSet& result, int column)
{
    std::vector<std::string> texts;
    for (const ByteRange& r : result.getRawValues(column))
        texts.emplace_back(r.data, r.length);
    return texts;
}

} // namespace tovi::util::xml
