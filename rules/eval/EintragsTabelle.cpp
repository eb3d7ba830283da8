// Adding entries to the data store's table and growing its slots.
#include "rules/eval/EintragsTabelle.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

namespace {

// An entry's number plus one, at most 2^31, must fit a slot's 32-bit field, where 0 means free.
constexpr std::uint32_t kHoechsteAnzahl = std::uint32_t(1) << 31;
constexpr std::size_t kErsteGroesse = 16;

} // namespace

EintragsTabelle::Eintrag::Eintrag(const RtInternalIdentifier& identifier)
    : identifier(identifier)
{
    // A longer list leaves the copy zeroed; equality then reads the identifier's own indices.
    if (identifier.getIndices().size() <= kKopierteIndizes) {
        std::copy(identifier.getIndices().begin(), identifier.getIndices().end(), ersteIndizes);
    }
}

EintragsTabelle::~EintragsTabelle()
{
    // Entries are built by placement new in raw blocks, so their destructors must be called here,
    // before the members release the memory.
    for (std::uint32_t nummer = 0; nummer < anzahl; ++nummer) {
        eintragNr(nummer).~Eintrag();
    }
}

EintragsTabelle::Eintrag& EintragsTabelle::hole(const RtInternalIdentifier& identifier)
{
    // With 16 slots, 12 entries fit; the next call gives 13 * 4 > 16 * 3 and doubles first. Some
    // slot thus stays free, which ends every probe.
    if (slots == nullptr || (std::size_t(anzahl) + 1) * 4 > (maske + 1) * 3) {
        verdopple();
    }
    const std::uint32_t hash = identifier.hash();
    std::size_t i = position(hash);
    for (; slots[i].nummer != 0; i = (i + 1) & maske) {
        if (slots[i].hash == hash) {
            Eintrag& eintrag = eintragNr(slots[i].nummer - 1);
            if (gleich(eintrag, identifier)) {
                return eintrag;
            }
        }
    }
    if (anzahl == kHoechsteAnzahl) {
        throw std::length_error("Too many entries in the data store");
    }
    if (bloecke.size() * kBlock == anzahl) {
        bloecke.push_back(neuerBlock());
    }
    // Entry 1500 goes to block 1, place 476. Slot and count change only afterwards, so a throwing
    // constructor leaves the table as it was.
    Eintrag* eintrag = new (bloecke[anzahl >> kBlockBits] + (anzahl & (kBlock - 1))) Eintrag(identifier);
    slots[i] = Slot{hash, anzahl + 1};
    ++anzahl;
    return *eintrag;
}

EintragsTabelle::Eintrag* EintragsTabelle::neuerBlock()
{
    if (bloecke.size() < kHeapBloecke) {
        blockSpeicher.emplace_back(kBlockBytes);
        return static_cast<Eintrag*>(blockSpeicher.back().daten());
    }
    if (freieBloecke == 0) {
        blockSpeicher.emplace_back(kSeitenBytes);
        freieBloecke = kBloeckeJeSeite;
    }
    --freieBloecke;
    // The count is already lowered: with eight blocks to a page, the first call leaves 7 and gets
    // offset 0.
    return static_cast<Eintrag*>(blockSpeicher.back().daten()) + (kBloeckeJeSeite - 1 - freieBloecke) * kBlock;
}

void EintragsTabelle::verdopple()
{
    const std::size_t groesse = slots == nullptr ? kErsteGroesse : (maske + 1) * 2;
    SeitenSpeicher speicher(groesse * sizeof(Slot));
    Slot* neu = static_cast<Slot*>(speicher.daten());
    // Ends as 64 minus log2 of the size: 16 slots give 60, keeping the product's top four bits.
    unsigned neueVerschiebung = 64;
    for (std::size_t g = groesse; g > 1; g >>= 1) {
        --neueVerschiebung;
    }
    const Slot* alt = slots;
    const std::size_t altAnzahl = slots == nullptr ? 0 : maske + 1;
    // position() reads both members, so they must change before rehashing.
    maske = groesse - 1;
    verschiebung = neueVerschiebung;
    for (std::size_t a = 0; a < altAnzahl; ++a) {
        if (alt[a].nummer != 0) {
            std::size_t i = position(alt[a].hash);
            // Entries are distinct, so the stored hash suffices and no entry is read.
            while (neu[i].nummer != 0) {
                i = (i + 1) & maske;
            }
            neu[i] = alt[a];
        }
    }
    slotSpeicher = std::move(speicher);
    slots = neu;
}

} // namespace ravlinrules_52_0
