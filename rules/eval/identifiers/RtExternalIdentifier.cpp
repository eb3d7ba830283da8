/*
 * Copies path, indices and USB out of any identifier and defines equality and order over exactly
 * these three.
 */
#include "rules/eval/identifiers/RtExternalIdentifier.h"

#include <tuple>
#include <utility>

namespace ravlinrules_52_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : usb(other.getUsb()), indices(other.getIndices()), name(other.getName())
{
}

// The index list always gets two entries, whatever their values, so it never equals an identifier
// with one index.
RtExternalIdentifier::RtExternalIdentifier(std::string name, std::int32_t firstIndex, std::int32_t secondIndex,
                                           std::int32_t usb)
    : usb(usb), indices{firstIndex, secondIndex}, name(std::move(name))
{
}

RtExternalIdentifier::RtExternalIdentifier(std::string name, Indices indices, std::int32_t usb)
    : usb(usb), indices(std::move(indices)), name(std::move(name))
{
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const
{
    return name == other.name && usb == other.usb && indices == other.indices;
}

// Must cover the same fields as ==: DatenImpl uses this order for its map keys, and two
// identifiers of which neither is less share one entry.
bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const
{
    // std::vector's < is the lexicographic order with a proper prefix first.
    return std::tie(name, usb, indices) < std::tie(other.name, other.usb, other.indices);
}

} // namespace ravlinrules_52_0
