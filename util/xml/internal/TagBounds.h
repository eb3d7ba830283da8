// Where one tag of the document lies in the caller's buffer, as the start-tag scanner finds it.
// An empty-element tag "<a/>" is recorded twice: once as it opens the element, once as it closes it.
#pragma once

#include <cstdint>

namespace tovi::util::xml::internal {

struct TagBounds {
    std::uint64_t begin; // the tag's "<"
    std::uint64_t end;   // just after its ">"
    bool closes;         // an end tag, or an empty-element tag as it ends its element
};

} // namespace tovi::util::xml::internal
