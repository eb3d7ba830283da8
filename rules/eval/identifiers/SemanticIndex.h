// The index spec of an RtInternalIdentifier: none, another identifier (owned, deep-copied) or a
// template name.
//
// Ordered by kind, then (kind 1) by identifier, an absent one first, then by name. Two specs of kind 1
// without identifier and with the same name are equal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ravlinrules_52_0 {

class RtInternalIdentifier;

class SemanticIndexSpec {
public:
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kIdentifier = 1;
    static constexpr std::int32_t kName = 2;

    SemanticIndexSpec();
    SemanticIndexSpec(const SemanticIndexSpec& other);
    SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
    // Kind 1 with a copy of `identifier`; a null pointer gives kind 1 without identifier.
    explicit SemanticIndexSpec(const RtInternalIdentifier* identifier);
    // Kind 2: a template name.
    explicit SemanticIndexSpec(std::string name);
    SemanticIndexSpec& operator=(SemanticIndexSpec other) noexcept;
    virtual ~SemanticIndexSpec();

    void swap(SemanticIndexSpec& other) noexcept;

    std::int32_t getKind() const { return kind; }
    const std::string& getName() const { return name; }
    // Null unless its index spec is of kind 1 and was built from an identifier.
    const RtInternalIdentifier* getIdentifier() const { return identifier.get(); }
    bool isNone() const { return kind == kNone; }
    bool isIdentifier() const { return kind == kIdentifier; }
    bool isName() const { return kind == kName; }

    bool operator==(const SemanticIndexSpec& other) const;
    bool operator!=(const SemanticIndexSpec& other) const { return !(*this == other); }
    bool operator<(const SemanticIndexSpec& other) const;

    // Kind 0: 0; kind 2: hashCombine(0, fnv1a(name)); kind 1: hashCombine(0, fnv1a(identifier hash)), 0 without
    // identifier.
    std::uint32_t hash() const;

private:
    std::int32_t kind;
    std::unique_ptr<RtInternalIdentifier> identifier;
    std::string name;
};

inline void swap(SemanticIndexSpec& a, SemanticIndexSpec& b) noexcept { a.swap(b); }

} // namespace ravlinrules_52_0
