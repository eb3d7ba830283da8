// Adding entries to the data store's table and growing its slots.
#include "rules/eval/store/EintragsTabelle.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

namespace {

// Slot::nummer holds an entry's number + 1 in 32 bits; this limit keeps it from wrapping to 0, the
// mark of a free slot.
constexpr std::uint32_t kHoechsteAnzahl = std::uint32_t(1) << 31;
// A power of two, as the mask arithmetic requires; 16 slots take 12 entries before they double.
constexpr std::size_t kErsteGroesse = 16;

} // namespace

// Members are initialised in the order of their declaration: namenHash comes before hash and name,
// which reuse it.
EintragsTabelle::Gesucht::Gesucht(const RtInternalIdentifier& identifier, const NamensNummern& namen)
    : identifier(identifier), namenHash(fnv1a(identifier.getName())), hash(identifier.hashMitNamenHash(namenHash)),
      name(namen.nummer(identifier.getName(), namenHash))
{
    const RtInternalIdentifier::Indices& indices = identifier.getIndices();
    if (indices.size() <= kKopierteIndizes && identifier.getSemanticIndexSpec().isNone()) {
        // The count tells {5} from {5, 0}, whose copied indices are both 5, 0, 0.
        form = static_cast<std::uint32_t>(indices.size());
        std::copy(indices.begin(), indices.end(), indizes);
    } else {
        form = kLang;
    }
}

EintragsTabelle::~EintragsTabelle()
{
    // Entries are built by placement new in raw blocks, so they must be destroyed by hand, and
    // only the first anzahl exist.
    for (std::uint32_t nummer = 0; nummer < anzahl; ++nummer) {
        eintragNr(nummer).~Eintrag();
    }
}

void EintragsTabelle::setzeWert(const RtInternalIdentifier& identifier, const std::string& konvertiert,
                                const std::string& roh)
{
    Slot& slot = hole(identifier);
    if ((slot.merkmale & kHatWert) == 0) {
        // The flag is set after the assignment, so a copy that throws leaves no slot claiming a
        // value.
        eintragNr(slot.nummer - 1).wert = Wert{konvertiert, roh};
        slot.merkmale |= kHatWert;
    }
}

const EintragsTabelle::Eintrag* EintragsTabelle::markiereInstanz(const RtInternalIdentifier& identifier)
{
    Slot& slot = hole(identifier);
    if ((slot.merkmale & kIstInstanz) != 0) {
        return nullptr;
    }
    slot.merkmale |= kIstInstanz;
    return &eintragNr(slot.nummer - 1);
}

EintragsTabelle::Slot& EintragsTabelle::hole(const RtInternalIdentifier& identifier)
{
    // Growing comes before the position is computed, as it changes maske and verschiebung and
    // moves the slots; a slot reference from an earlier call ends with it. The slots kept free
    // also make the probe below terminate.
    if (slots == nullptr || (std::size_t(anzahl) + 1) * 4 > (maske + 1) * 3) {
        verdopple();
    }
    const Gesucht gesucht(identifier, namen);
    std::size_t i = position(gesucht.hash);
    for (; slots[i].nummer != 0; i = (i + 1) & maske) {
        if (gleich(slots[i], gesucht)) {
            return slots[i];
        }
    }
    if (anzahl == kHoechsteAnzahl) {
        throw std::length_error("Too many entries in the data store");
    }
    if (bloecke.size() * kBlock == anzahl) {
        bloecke.push_back(neuerBlock());
    }
    Slot slot;
    slot.hash = gesucht.hash;
    slot.name =
        gesucht.name != NamensNummern::kKeine ? gesucht.name : namen.vergib(identifier.getName(), gesucht.namenHash);
    slot.usb = identifier.getUsb();
    std::copy(std::begin(gesucht.indizes), std::end(gesucht.indizes), slot.indizes);
    slot.merkmale = gesucht.form;
    // Entry 1024 goes to block 1, place 0. The count and the slot are written after the
    // construction, so an exception here leaves no half-made entry to find or destroy.
    new (bloecke[anzahl >> kBlockBits] + (anzahl & (kBlock - 1))) Eintrag(identifier);
    slot.nummer = ++anzahl;
    slots[i] = slot;
    return slots[i];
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
    // With 4 blocks to a page, say, freieBloecke falls to 3 for the first block, giving place 0,
    // and to 2 for the next, giving place 1.
    return static_cast<Eintrag*>(blockSpeicher.back().daten()) + (kBloeckeJeSeite - 1 - freieBloecke) * kBlock;
}

void EintragsTabelle::verdopple()
{
    const std::size_t groesse = slots == nullptr ? kErsteGroesse : (maske + 1) * 2;
    SeitenSpeicher speicher(groesse * sizeof(Slot));
    Slot* neu = static_cast<Slot*>(speicher.daten());
    unsigned neueVerschiebung = 64;
    // Ends at 64 - log2(groesse): 16 slots give a shift of 60, so position() keeps the top 4 bits
    // of the product, 0 to 15.
    for (std::size_t g = groesse; g > 1; g >>= 1) {
        --neueVerschiebung;
    }
    const Slot* alt = slots;
    const std::size_t altAnzahl = slots == nullptr ? 0 : maske + 1;
    // position() reads both fields, so they change before the reinsertion; the old slots stay
    // readable until slotSpeicher is replaced.
    maske = groesse - 1;
    verschiebung = neueVerschiebung;
    for (std::size_t a = 0; a < altAnzahl; ++a) {
        if (alt[a].nummer != 0) {
            std::size_t i = position(alt[a].hash);
            // Entries are distinct, so reinsertion compares nothing, but it needs unused new slots
            // to read as nummer 0.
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
