/*
 * Keeps value texts in an ordered map and writes field keys from an identifier alone, without
 * looking at the map. Lookups and stores both convert the given identifier to an
 * RtExternalIdentifier first, so any IIdentifier implementation with the same path, USB and
 * indices reaches the same entry.
 */
#include "rules/eval/data/DatenImpl.h"

#include "rules/StringUtil.h"
#include "rules/ToString.h"
#include "rules/eval/data/DatenIteratorImpl.h"

#include <vector>

namespace ravlinrules_52_0 {

namespace {

// A position past the end gives empty text, which leaves the brackets in the key empty.
std::string indexText(const std::vector<std::int32_t>& indices, std::size_t position)
{
    return position < indices.size() ? toString(indices[position]) : std::string();
}

} // namespace

std::string DatenImpl::getWert(const IIdentifier* identifier) const
{
    if (identifier == nullptr) {
        return std::string();
    }
    const auto it = werte.find(RtExternalIdentifier(*identifier));
    return it == werte.end() ? std::string() : it->second;
}

// With fewer indices than steps the last index still goes to the last step: "/X/Y/Z", [1, 2], USB
// 5 gives "/[5]/X[1]/Y[]/Z[2]". A path of one step shows the first index only.
std::string DatenImpl::getFeldschluessel(const IIdentifier* identifier) const
{
    if (identifier == nullptr) {
        return std::string();
    }
    const std::string& path = identifier->getName();
    const std::vector<std::string> steps =
        StringUtil::split(StringUtil::startsWith(path, "/") ? path.substr(1) : path, '/');
    const std::vector<std::int32_t>& indices = identifier->getIndices();
    // For an empty list 0 is out of range too, so indexText returns empty text instead of reading
    // an element.
    const std::size_t lastIndex = indices.empty() ? 0 : indices.size() - 1;

    std::string key = "/[";
    if (identifier->getUsb() != IndexCode::None) {
        key += toString(identifier->getUsb());
    }
    key += "]/" + steps.front() + "[" + indexText(indices, 0) + "]";
    if (steps.size() > 1) {
        key += "/";
        const bool indexPerStep = steps.size() == indices.size();
        for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
            key += steps[i] + "[" + (indexPerStep ? indexText(indices, i) : std::string()) + "]/";
        }
        key += steps.back() + "[" + indexText(indices, lastIndex) + "]";
    }
    return key;
}

IDatenIterator* DatenImpl::createIterator() const { return new DatenIteratorImpl(*this, werte.begin(), werte.end()); }

void DatenImpl::setWert(const IIdentifier& identifier, std::string value)
{
    werte.emplace(RtExternalIdentifier(identifier), std::move(value));
}

} // namespace ravlinrules_52_0
