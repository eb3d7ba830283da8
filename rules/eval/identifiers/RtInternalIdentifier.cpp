/*
 * Implements the identifier as a value: the methods that change something return a new object. USB
 * and indices can also be handled as one list of layers, with the USB in front. Matching and
 * wildcard filling treat the index 0 as "any", while equality, order and hash take it as a plain
 * number. The column text spalte is carried along but takes no part in equality, order or hash.
 */
#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include "rules/eval/identifiers/RtHash.h"
#include "rules/meta/IMetaDataValidierung.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

RtInternalIdentifier::RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb)
    : usb(usb), indices(std::move(indices)), name(std::move(name))
{
}

RtInternalIdentifier::RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb,
                                           SemanticIndexSpec spec, std::string spalte)
    : usb(usb), indices(std::move(indices)), name(std::move(name)), spec(std::move(spec)), spalte(std::move(spalte))
{
}

// The first layer becomes the USB and the rest the indices: [5, 1, 2] gives USB 5 and [1, 2], and
// [5] gives USB 5 without indices.
RtInternalIdentifier::RtInternalIdentifier(std::string name, Indices::const_iterator firstLayer,
                                           Indices::const_iterator endLayer, SemanticIndexSpec spec,
                                           std::string spalte)
    : usb(IndexCode::None), name(std::move(name)), spec(std::move(spec)), spalte(std::move(spalte))
{
    // Must precede the dereference below. The message reads the member, because the parameter of
    // the same name has been moved from.
    if (firstLayer == endLayer) {
        throw std::invalid_argument("Identifier without layers: " + this->name);
    }
    usb = *firstLayer;
    indices.assign(firstLayer + 1, endLayer);
}

// The inverse of the layer-range constructor: USB 5 with [1, 2] gives [5, 1, 2].
RtInternalIdentifier::Indices RtInternalIdentifier::getLayers() const
{
    Indices layers;
    layers.reserve(indices.size() + 1);
    appendLayers(*this, layers);
    return layers;
}

// Throws std::out_of_range when the position is not in the index list. The copy loses its semantic
// index spec but keeps spalte.
RtInternalIdentifier RtInternalIdentifier::withIndex(std::size_t position, std::int32_t value) const
{
    RtInternalIdentifier copy(*this);
    copy.indices.at(position) = value;
    copy.spec = SemanticIndexSpec();
    return copy;
}

// Cuts the last path step and the last index, but never the only index: "/A/B" with [1, 2] gives
// "/A" with [1], and "/A/B" with [1] gives "/A" with [1]. A path with no '/' after its first
// character has no parent. The USB stays; spec and spalte are not passed on.
std::optional<RtInternalIdentifier> RtInternalIdentifier::parent() const
{
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0) {
        return std::nullopt;
    }
    Indices kept(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(
                                                         indices.size() > 1 ? indices.size() - 1 : indices.size()));
    return RtInternalIdentifier(name.substr(0, slash), std::move(kept), usb);
}

bool RtInternalIdentifier::matches(const RtInternalIdentifier& candidate) const
{
    return matchesWith(candidate, nullptr);
}

bool RtInternalIdentifier::matches(const RtInternalIdentifier& candidate, const IMetaDataValidierung& metadata) const
{
    return matchesWith(candidate, &metadata);
}

// Not symmetric: this object is the pattern, and a 0 in the candidate is no wildcard. Name and
// number of indices must agree exactly; spec and spalte are not compared.
bool RtInternalIdentifier::matchesWith(const RtInternalIdentifier& candidate,
                                       const IMetaDataValidierung* metadata) const
{
    if ((usb != IndexCode::Wildcard && usb != candidate.usb) || name != candidate.name ||
        indices.size() != candidate.indices.size()) {
        return false;
    }
    const std::vector<long>* maxima = nullptr;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::int32_t wanted = indices[i];
        const std::int32_t given = candidate.indices[i];
        if (wanted == IndexCode::Wildcard || wanted == given) {
            continue;
        }
        // A layer that cannot repeat may carry the index 0 where the pattern says 1.
        if (metadata == nullptr || wanted != 1 || given != 0) {
            return false;
        }
        // Fetched at the first layer that needs it and reused for later ones, so plain matches
        // never ask the metadata.
        if (maxima == nullptr) {
            maxima = &metadata->getMaxIndices(name);
        }
        if (i >= maxima->size() || (*maxima)[i] != 1) {
            return false;
        }
    }
    return true;
}

// Merges two identifiers layer by layer, a 0 on either side giving way to the other: [0, 2] with
// [3, 0] gives [3, 2], while [1, 2] with [3, 0] gives nothing because 1 and 3 conflict. The other
// may have more indices, which are ignored, but not fewer. Names are not compared; name, spec and
// spalte come from this object.
std::optional<RtInternalIdentifier> RtInternalIdentifier::fillWildcards(const RtInternalIdentifier& other) const
{
    if (other.indices.size() < indices.size()) {
        return std::nullopt;
    }
    std::int32_t mergedUsb = usb;
    if (other.usb != IndexCode::Wildcard && other.usb != usb) {
        if (usb != IndexCode::Wildcard) {
            return std::nullopt;
        }
        mergedUsb = other.usb;
    }
    Indices merged = indices;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const std::int32_t given = other.indices[i];
        if (given != IndexCode::Wildcard && given != merged[i]) {
            if (merged[i] != IndexCode::Wildcard) {
                return std::nullopt;
            }
            merged[i] = given;
        }
    }
    if (mergedUsb == usb && merged == indices) {
        return *this;
    }
    return RtInternalIdentifier(name, std::move(merged), mergedUsb, spec, spalte);
}

bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const
{
    return name == other.name && usb == other.usb && indices == other.indices && spec == other.spec;
}

// Not alphabetical: shorter names come first, so "/B" sorts before "/AA". Then follow the number
// of indices, USB, index values, name bytes and last the spec. As these are the fields of ==,
// neither is less exactly when all of them agree.
bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const
{
    if (name.size() != other.name.size()) {
        return name.size() < other.name.size();
    }
    if (indices.size() != other.indices.size()) {
        return indices.size() < other.indices.size();
    }
    if (usb != other.usb) {
        return usb < other.usb;
    }
    if (indices != other.indices) {
        return indices < other.indices;
    }
    // Unsigned bytes, as memcmp compares them; the names are of equal length here.
    const int bytes = std::memcmp(name.data(), other.name.data(), name.size());
    if (bytes != 0) {
        return bytes < 0;
    }
    return spec < other.spec;
}

// The caller supplies the name's hash, so equal identifiers hash alike only if it is computed the
// same way for both. The order of the combining steps is part of the result.
std::uint32_t RtInternalIdentifier::hashMitNamenHash(std::uint32_t namenHash) const
{
    std::uint32_t seed = 0;
    seed = hashCombine(seed, namenHash);
    seed = hashCombine(seed, hashIndices(indices));
    seed = hashCombine(seed, fnv1a(usb));
    seed = hashCombine(seed, fnv1a(spec.hash()));
    return seed;
}

// Depends on the order of the indices; an empty list gives 0.
std::uint32_t hashIndices(const std::vector<std::int32_t>& indices)
{
    std::uint32_t seed = 0;
    for (const std::int32_t index : indices) {
        seed = hashCombine(seed, fnv1a(index));
    }
    return seed;
}

void appendLayers(const RtInternalIdentifier& identifier, std::vector<std::int32_t>& layers)
{
    layers.push_back(identifier.getUsb());
    layers.insert(layers.end(), identifier.getIndices().begin(), identifier.getIndices().end());
}

// The check is needed because back() on an empty vector is undefined.
std::int32_t lastIndexOf(const RtInternalIdentifier& identifier)
{
    if (identifier.getIndices().empty()) {
        throw std::out_of_range("Identifier without indices: " + identifier.getName());
    }
    return identifier.getIndices().back();
}

// Compares two lists of equal length from a position on: [1, 2, 3] and [9, 2, 3] agree from 1 but
// not from 0. A position at or past the end gives false, even for identical lists.
bool gleichAb(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b, std::size_t position)
{
    return a.size() == b.size() && position < a.size() &&
           std::equal(a.begin() + static_cast<std::ptrdiff_t>(position), a.end(),
                      b.begin() + static_cast<std::ptrdiff_t>(position));
}

} // namespace ravlinrules_52_0
