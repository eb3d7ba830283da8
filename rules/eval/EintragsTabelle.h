// The data store's entries, one per identifier, and their look-up.
//
// Entries lie in registration order in blocks that never move, so a pointer to an entry or its identifier stays
// valid for the life of the table. The look-up is an open-addressing table of small slots, the identifier's
// 32-bit hash beside the entry's number, probed linearly; its size is a power of two and it is kept at most three
// quarters full, half full on average. A probe compares the stored hash before it touches an entry, and an entry
// keeps a copy of its first indices beside the rest of what equality reads, so a look-up reads one slot line and,
// as a rule, the one entry it finds.
//
// Both reads land anywhere in a large table. Once the slots or the entries take megabytes they lie on huge pages
// where the kernel offers them (SeitenSpeicher), so that these reads do not also miss the TLB.
#pragma once

#include "rules/eval/RtInternalIdentifier.h"
#include "rules/eval/SeitenSpeicher.h"
#include "rules/eval/Wert.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ravlinrules_52_0 {

class EintragsTabelle {
public:
    static constexpr std::size_t kKopierteIndizes = 3;

    // What the store knows of one identifier: its value, and whether it is a registered instance.
    struct Eintrag {
        explicit Eintrag(const RtInternalIdentifier& identifier);

        // The identifier's indices when it has no more than fit here.
        std::int32_t ersteIndizes[kKopierteIndizes] = {};
        bool hatWert = false;
        bool istInstanz = false;
        RtInternalIdentifier identifier;
        Wert wert;
    };

    EintragsTabelle() = default;
    EintragsTabelle(const EintragsTabelle&) = delete;
    EintragsTabelle& operator=(const EintragsTabelle&) = delete;
    ~EintragsTabelle();

    // Null when the identifier has no entry.
    const Eintrag* finde(const RtInternalIdentifier& identifier) const
    {
        if (anzahl == 0) {
            return nullptr;
        }
        const std::uint32_t hash = identifier.hash();
        for (std::size_t i = position(hash);; i = (i + 1) & maske) {
            const Slot& slot = slots[i];
            if (slot.nummer == 0) {
                return nullptr;
            }
            if (slot.hash == hash) {
                const Eintrag& eintrag = eintragNr(slot.nummer - 1);
                if (gleich(eintrag, identifier)) {
                    return &eintrag;
                }
            }
        }
    }

    // The identifier's entry, added empty when it has none. std::length_error beyond 2^31 entries.
    Eintrag& hole(const RtInternalIdentifier& identifier);

    std::size_t size() const { return anzahl; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        // The entry's number + 1; 0 marks a free slot.
        std::uint32_t nummer = 0;
    };

    static constexpr unsigned kBlockBits = 10;
    static constexpr std::size_t kBlock = std::size_t(1) << kBlockBits;
    static constexpr std::size_t kBlockBytes = kBlock * sizeof(Eintrag);
    // The first blocks, about 16 MiB, come from the heap one by one: in a smaller table huge pages would cost more
    // memory than they save time. Later ones are cut from huge pages, as many to a page as fit.
    static constexpr std::size_t kHeapBloecke = 64;
    static constexpr std::size_t kBloeckeJeSeite =
        SeitenSpeicher::kGrosseSeite / kBlockBytes > 0 ? SeitenSpeicher::kGrosseSeite / kBlockBytes : 1;
    static constexpr std::size_t kSeitenBytes =
        (kBloeckeJeSeite * kBlockBytes + SeitenSpeicher::kGrosseSeite - 1) / SeitenSpeicher::kGrosseSeite *
        SeitenSpeicher::kGrosseSeite;

    // The identifier's equality, read from the entry's copy of the indices where it has one.
    static bool gleich(const Eintrag& eintrag, const RtInternalIdentifier& identifier)
    {
        const RtInternalIdentifier::Indices& indices = identifier.getIndices();
        if (eintrag.identifier.getUsb() != identifier.getUsb() ||
            eintrag.identifier.getIndices().size() != indices.size()) {
            return false;
        }
        const bool gleicheIndizes = indices.size() <= kKopierteIndizes
                                        ? std::equal(indices.begin(), indices.end(), eintrag.ersteIndizes)
                                        : indices == eintrag.identifier.getIndices();
        // A spec of kind none carries neither name nor identifier, so two of them are equal.
        const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
        return gleicheIndizes && eintrag.identifier.getName() == identifier.getName() &&
               (spec.isNone() ? eintrag.identifier.getSemanticIndexSpec().isNone()
                              : eintrag.identifier.getSemanticIndexSpec() == spec);
    }

    // Fibonacci hashing spreads hashes that differ only in their high bits over the table.
    std::size_t position(std::uint32_t hash) const
    {
        return static_cast<std::size_t>((hash * std::uint64_t(0x9e3779b97f4a7c15)) >> verschiebung);
    }
    const Eintrag& eintragNr(std::uint32_t nummer) const { return bloecke[nummer >> kBlockBits][nummer & (kBlock - 1)]; }
    Eintrag& eintragNr(std::uint32_t nummer) { return bloecke[nummer >> kBlockBits][nummer & (kBlock - 1)]; }
    void verdopple();
    // Room for the next block of entries.
    Eintrag* neuerBlock();

    SeitenSpeicher slotSpeicher;
    Slot* slots = nullptr;
    std::size_t maske = 0;
    unsigned verschiebung = 64;
    std::vector<Eintrag*> bloecke;
    std::vector<SeitenSpeicher> blockSpeicher;
    // Blocks still free in the last huge pages.
    std::size_t freieBloecke = 0;
    std::uint32_t anzahl = 0;
};

} // namespace ravlinrules_52_0
