/*
 * Keeps a spec's kind, name and owned identifier consistent through copying, moving, comparing and
 * hashing. Copies duplicate the identifier, so two specs do not share one, while moves and swaps
 * only hand the pointer over. Equality, order and hash look through the pointer at the
 * identifier's value, which lets specs take part in the keys of ordered and unordered maps.
 */
#include "rules/eval/identifiers/SemanticIndex.h"

#include "rules/eval/identifiers/RtHash.h"
#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include <utility>

namespace ravlinrules_52_0 {

SemanticIndexSpec::SemanticIndexSpec() : kind(kNone) {}

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : kind(other.kind),
      identifier(other.identifier ? std::make_unique<RtInternalIdentifier>(*other.identifier) : nullptr),
      name(other.name)
{
}

// The source is set back to kind 0, since its identifier is gone and kind 1 would still announce
// one.
SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept
    : kind(other.kind), identifier(std::move(other.identifier)), name(std::move(other.name))
{
    other.kind = kNone;
}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier* source)
    : kind(kIdentifier), identifier(source ? std::make_unique<RtInternalIdentifier>(*source) : nullptr)
{
}

SemanticIndexSpec::SemanticIndexSpec(std::string name) : kind(kName), name(std::move(name)) {}

// The parameter is already a copy or a moved value, so nothing in the body can throw; the old
// contents die with the parameter, and self-assignment works.
SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec other) noexcept
{
    swap(other);
    return *this;
}

// Defined here, where RtInternalIdentifier is complete; the unique_ptr cannot delete the type that
// the header only declares.
SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept
{
    std::swap(kind, other.kind);
    identifier.swap(other.identifier);
    name.swap(other.name);
}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const
{
    if (kind != other.kind || name != other.name) {
        return false;
    }
    if (identifier && other.identifier) {
        return *identifier == *other.identifier;
    }
    // At most one identifier is present here, so the specs are equal only if both lack one.
    return !identifier && !other.identifier;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const
{
    if (kind != other.kind) {
        return kind < other.kind;
    }
    if (identifier && other.identifier) {
        if (*identifier < *other.identifier) {
            return true;
        }
        if (*other.identifier < *identifier) {
            return false;
        }
    } else if (identifier || other.identifier) {
        // Exactly one side has an identifier; the side without it comes first.
        return !identifier;
    }
    return name < other.name;
}

std::uint32_t SemanticIndexSpec::hash() const
{
    switch (kind) {
    case kName:
        return hashCombine(0, fnv1a(name));
    case kIdentifier:
        // A missing identifier hashes to 0 like kind 0, though the two specs are unequal; equality
        // has to tell them apart.
        return identifier ? hashCombine(0, fnv1a(identifier->hash())) : 0;
    default:
        return 0;
    }
}

} // namespace ravlinrules_52_0
