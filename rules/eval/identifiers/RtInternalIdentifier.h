// The key of the runtime's internal maps (data store, result records, index-field values): a name, the USB
// number, one index per repetition layer, an index spec and a table column.
//
// The name is the field's unique name, or the container's path for a container; external identifiers
// (RtExternalIdentifier, IIdentifier) carry field paths instead. The one exception is the identifier of a
// result record (Ergebnis), which is built from the reported identifier's path.
//
// In a pattern, USB 0 and index 0 match anything. The column (`spalte`) selects a column of the field's
// enumeration table; it takes no part in equality, order or hash.
//
// The order is not alphabetical, it only has to be a strict weak order: name length first, then the number
// of indices, the USB, the indices, the name's bytes and last its index spec. So "BB" orders after "Z".
#pragma once

#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/identifiers/RtHash.h"
#include "rules/eval/identifiers/SemanticIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IMetaDataValidierung;

class RtInternalIdentifier {
public:
    using Indices = std::vector<std::int32_t>;

    RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb);
    RtInternalIdentifier(std::string name, Indices indices, std::int32_t usb, SemanticIndexSpec spec,
                         std::string spalte);
    // From a run of layers: the first is the USB, the rest are the indices. std::invalid_argument when the
    // run is empty.
    RtInternalIdentifier(std::string name, Indices::const_iterator firstLayer, Indices::const_iterator endLayer,
                         SemanticIndexSpec spec, std::string spalte);
    RtInternalIdentifier(const RtInternalIdentifier& other) = default;
    RtInternalIdentifier(RtInternalIdentifier&& other) = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier& other) = default;
    RtInternalIdentifier& operator=(RtInternalIdentifier&& other) = default;
    virtual ~RtInternalIdentifier() = default;

    const std::string& getName() const { return name; }
    const Indices& getIndices() const { return indices; }
    std::int32_t getUsb() const { return usb; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return spec; }
    const std::string& getSpalte() const { return spalte; }
    void setUsb(std::int32_t value) { usb = value; }
    void setIndices(Indices value) { indices = std::move(value); }

    // The USB, then the indices: layer 0 is the USB.
    Indices getLayers() const;
    // A copy with the index at `position` replaced and its index spec reset to none; std::out_of_range when there
    // is no index at `position`.
    RtInternalIdentifier withIndex(std::size_t position, std::int32_t value) const;
    RtInternalIdentifier* clone() const { return new RtInternalIdentifier(*this); }
    // The name up to its last '/', the indices but the last (one at least, when there was one), the same
    // USB, no spec, no column. None when that name is empty: "/A" has no parent.
    std::optional<RtInternalIdentifier> parent() const;

    // This identifier as a pattern: its USB, unless 0, equals the candidate's; the names are equal; the
    // index counts are equal; every index but 0 equals the candidate's.
    bool matches(const RtInternalIdentifier& candidate) const;
    // As matches, and a pattern index 1 also matches a candidate index 0 in a layer whose maximum index (from
    // the metadata's per-field maxima of this name) is 1. The metadata is asked only for such an index pair
    // and raises what it raises for a name it does not know.
    bool matches(const RtInternalIdentifier& candidate, const IMetaDataValidierung& metadata) const;
    // This pattern made more specific by `other`: where `other` has a USB or index other than 0 that
    // differs, the pattern must have 0 there and takes it. None when `other` has fewer indices or a
    // pattern value conflicts; otherwise the merged identifier (this name, spec and column), which is this
    // identifier itself when nothing was taken.
    std::optional<RtInternalIdentifier> fillWildcards(const RtInternalIdentifier& other) const;

    bool operator==(const RtInternalIdentifier& other) const;
    bool operator!=(const RtInternalIdentifier& other) const { return !(*this == other); }
    bool operator<(const RtInternalIdentifier& other) const;

    // Seed 0 combined with fnv1a(name), the hash of the indices, fnv1a(usb) and fnv1a(spec hash).
    std::uint32_t hash() const { return hashMitNamenHash(fnv1a(name)); }
    // The hash, given fnv1a(name), for callers that need the name's hash too.
    std::uint32_t hashMitNamenHash(std::uint32_t namenHash) const;

private:
    bool matchesWith(const RtInternalIdentifier& candidate, const IMetaDataValidierung* metadata) const;

    std::int32_t usb;
    Indices indices;
    std::string name;
    SemanticIndexSpec spec;
    std::string spalte;
};

// For unordered maps keyed by identifiers.
struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& identifier) const { return identifier.hash(); }
};

// Seed 0 combined with fnv1a of each index in order; 0 for no indices.
std::uint32_t hashIndices(const std::vector<std::int32_t>& indices);

// Appends the USB and then the indices to `layers`.
void appendLayers(const RtInternalIdentifier& identifier, std::vector<std::int32_t>& layers);
// The last index; std::out_of_range when there is none.
std::int32_t lastIndexOf(const RtInternalIdentifier& identifier);
// Both have the same length, `position` lies inside them and they agree from `position` on.
//   gleichAb({1, 2, 3}, {9, 2, 3}, 1) == true    gleichAb({1, 2}, {1, 2}, 2) == false
bool gleichAb(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b, std::size_t position);

} // namespace ravlinrules_52_0
