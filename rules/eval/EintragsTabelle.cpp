// Adding entries to the data store's table and growing its slots.
#include "rules/eval/EintragsTabelle.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ravlinrules_52_0 {

namespace {

constexpr std::uint32_t kHoechsteAnzahl = std::uint32_t(1) << 31;
constexpr std::size_t kErsteGroesse = 16;

} // namespace

EintragsTabelle::Eintrag::Eintrag(const RtInternalIdentifier& identifier)
    : identifier(identifier)
{
    if (identifier.getIndices().size() <= kKopierteIndizes) {
        std::copy(identifier.getIndices().begin(), identifier.getIndices().end(), ersteIndizes);
    }
}

EintragsTabelle::Eintrag& EintragsTabelle::hole(const RtInternalIdentifier& identifier)
{
    if ((std::size_t(anzahl) + 1) * 4 > slots.size() * 3) {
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
    if (bloecke.empty() || bloecke.back().size() == kBlock) {
        // Reserved whole, a block never reallocates: its entries keep their addresses.
        std::vector<Eintrag> block;
        block.reserve(kBlock);
        bloecke.push_back(std::move(block));
    }
    Eintrag& eintrag = bloecke.back().emplace_back(identifier);
    slots[i] = Slot{hash, anzahl + 1};
    ++anzahl;
    return eintrag;
}

void EintragsTabelle::verdopple()
{
    const std::size_t groesse = slots.empty() ? kErsteGroesse : slots.size() * 2;
    std::vector<Slot> alt(groesse);
    alt.swap(slots);
    maske = groesse - 1;
    verschiebung = 64;
    for (std::size_t g = groesse; g > 1; g >>= 1) {
        --verschiebung;
    }
    for (const Slot& slot : alt) {
        if (slot.nummer != 0) {
            std::size_t i = position(slot.hash);
            while (slots[i].nummer != 0) {
                i = (i + 1) & maske;
            }
            slots[i] = slot;
        }
    }
}

} // namespace ravlinrules_52_0
