// The list of payload blocks that the framework hands to a data set (IDatensatz::setNutzdaten).
#pragma once

#include "comp/tovioxa2/OXADaten.h"
#include "host/iface/INutzdaten.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace tovi::oxa2 {

class OXANutzdatenListe : public tovi::plugin2::iface::INutzdaten {
public:
    // Takes ownership of the block.
    void add(OXADaten* block) { bloecke.emplace_back(block); }
    std::size_t size() const { return bloecke.size(); }
    // Zero-based; raises std::out_of_range "invalid vector subscript" beyond the end.
    OXADaten& at(std::size_t position) const;
    // The number of blocks at level 2, then each block at level 1 when the host logger is enabled for it.
    void dump() const override;

private:
    std::vector<std::unique_ptr<OXADaten>> bloecke;
};

} // namespace tovi::oxa2
