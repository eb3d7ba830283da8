// The data store's entries, one per identifier, and their look-up.
//
// Entries lie in registration order in blocks that never move, so a pointer to an entry or its identifier stays
// valid for the life of the table. The look-up is an open-addressing table of slots probed linearly; its size is a
// power of two and it is kept at most three quarters full, half full on average. A slot holds what equality reads of
// an identifier of up to three indices without an index spec (the hash, the name's number, the USB and the indices),
// and what the store has registered for it, so that finding such an identifier, and whether it has a value or is an
// instance, reads one slot and no entry: the address of its value follows from the entry's number. Other
// identifiers are compared at their entry. The name's number is found before the slot is read, from a small table
// that stays in the cache, so that what waits for the slot is a few comparisons of numbers.
//
// A slot lands anywhere in a large table. Once the slots or the entries take megabytes they lie on huge pages where
// the kernel offers them (SeitenSpeicher), so that these reads do not also miss the TLB.
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/store/NamensNummern.h"
#include "rules/eval/store/SeitenSpeicher.h"
#include "rules/eval/store/Wert.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class EintragsTabelle {
public:
    // The value the store keeps for one identifier.
    struct Eintrag {
        explicit Eintrag(const RtInternalIdentifier& identifier) : identifier(identifier) {}

        RtInternalIdentifier identifier;
        Wert wert;
    };

    // What the table holds for an identifier.
    struct Fund {
        // Null when the identifier has no entry.
        const Eintrag* eintrag = nullptr;
        bool hatWert = false;
        bool istInstanz = false;
    };

    EintragsTabelle() = default;
    EintragsTabelle(const EintragsTabelle&) = delete;
    EintragsTabelle& operator=(const EintragsTabelle&) = delete;
    ~EintragsTabelle();

    Fund finde(const RtInternalIdentifier& identifier) const
    {
        const Slot* slot = findeSlot(Gesucht(identifier, namen));
        if (slot == nullptr) {
            return Fund{};
        }
        return Fund{&eintragNr(slot->nummer - 1), (slot->merkmale & kHatWert) != 0,
                    (slot->merkmale & kIstInstanz) != 0};
    }

    // Gives the identifier this value unless it has one, adding its entry when it has none. Adding raises
    // std::length_error beyond 2^31 entries.
    void setzeWert(const RtInternalIdentifier& identifier, const std::string& konvertiert, const std::string& roh);
    // Marks the identifier an instance, adding its entry when it has none: the entry when the identifier was no
    // instance before, else null.
    const Eintrag* markiereInstanz(const RtInternalIdentifier& identifier);

    std::size_t size() const { return anzahl; }

private:
    static constexpr std::size_t kKopierteIndizes = 3;

    // Bits of Slot::merkmale. The form is the number of indices of an identifier the slot compares, or kLang for
    // one compared at its entry.
    static constexpr std::uint32_t kFormMaske = 7;
    static constexpr std::uint32_t kLang = 4;
    static constexpr std::uint32_t kHatWert = 8;
    static constexpr std::uint32_t kIstInstanz = 16;

    struct Slot {
        std::uint32_t hash = 0;
        // The entry's number + 1; 0 marks a free slot.
        std::uint32_t nummer = 0;
        std::uint32_t name = 0;
        std::int32_t usb = 0;
        // The indices of a short identifier, 0 beyond its last.
        std::int32_t indizes[kKopierteIndizes] = {};
        std::uint32_t merkmale = 0;
    };

    // What a probe compares of the identifier looked for.
    struct Gesucht {
        Gesucht(const RtInternalIdentifier& identifier, const NamensNummern& namen);

        const RtInternalIdentifier& identifier;
        std::uint32_t namenHash;
        std::uint32_t hash;
        // NamensNummern::kKeine for a name no entry has.
        std::uint32_t name;
        std::uint32_t form;
        std::int32_t indizes[kKopierteIndizes] = {};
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

    // Null when the identifier has no entry.
    const Slot* findeSlot(const Gesucht& gesucht) const
    {
        if (gesucht.name == NamensNummern::kKeine) {
            return nullptr;
        }
        for (std::size_t i = position(gesucht.hash);; i = (i + 1) & maske) {
            const Slot& slot = slots[i];
            if (slot.nummer == 0) {
                return nullptr;
            }
            if (gleich(slot, gesucht)) {
                return &slot;
            }
        }
    }

    // The identifier's equality: read from the slot for a short identifier, at the entry for another.
    bool gleich(const Slot& slot, const Gesucht& gesucht) const
    {
        if (slot.hash != gesucht.hash || slot.name != gesucht.name || (slot.merkmale & kFormMaske) != gesucht.form) {
            return false;
        }
        if (gesucht.form == kLang) {
            return eintragNr(slot.nummer - 1).identifier == gesucht.identifier;
        }
        return slot.usb == gesucht.identifier.getUsb() && slot.indizes[0] == gesucht.indizes[0] &&
               slot.indizes[1] == gesucht.indizes[1] && slot.indizes[2] == gesucht.indizes[2];
    }

    // Fibonacci hashing spreads hashes that differ only in their high bits over the table.
    std::size_t position(std::uint32_t hash) const
    {
        return static_cast<std::size_t>((hash * std::uint64_t(0x9e3779b97f4a7c15)) >> verschiebung);
    }
    const Eintrag& eintragNr(std::uint32_t nummer) const { return bloecke[nummer >> kBlockBits][nummer & (kBlock - 1)]; }
    Eintrag& eintragNr(std::uint32_t nummer) { return bloecke[nummer >> kBlockBits][nummer & (kBlock - 1)]; }
    // The identifier's slot, with a new entry when it has none.
    Slot& hole(const RtInternalIdentifier& identifier);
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
    // The entries' names; a slot holds its name's number.
    NamensNummern namen;
};

} // namespace ravlinrules_52_0
