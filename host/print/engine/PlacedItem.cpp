/*
 * Joins an item's placed lines again; the first is recognised by its address, so even an empty one
 * counts.
 */
#include "host/print/engine/PlacedItem.h"

namespace tovi::print2::engine {

std::string PlacedItem::text() const
{
    std::string joined;
    for (const auto& line : lines) {
        if (&line != &lines.front()) {
            joined += '\n';
        }
        joined += line.text;
    }
    return joined;
}

} // namespace tovi::print2::engine
