// The list of payload blocks that the framework hands to a data set (IDatensatz::setNutzdaten).
#pragma once

#include "comp/tovioxa2/OXADaten.h"
#include "host/iface/INutzdaten.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tovi::oxa2 {

class OXANutzdatenListe : public tovi::plugin2::iface::INutzdaten {
public:
    // Takes ownership of the block, also when the list cannot grow.
    void add(OXADaten* block)
    {
        std::unique_ptr<OXADaten> owned(block);
        bloecke.push_back(std::move(owned));
    }
    std::size_t size() const { return bloecke.size(); }
    // Zero-based; raises std::out_of_range "invalid vector subscript" beyond the end.
    OXADaten& at(std::size_t position) const;
    // The number of blocks at level 2, then each block at level 1 when the host logger is enabled for it.
    void dump() const override;

private:
    std::vector<std::unique_ptr<OXADaten>> bloecke;
};

} // namespace tovi::oxa2
