// Display settings of a check, with empty ones standing in for none.
#include "rules/format/PruefDarstellung.h"

#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DatumsGrenzen.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0 {

PruefDarstellung::PruefDarstellung(const FormalCheckContext& ctx, const IMetaDataValidierung* metadaten)
    : kontext(ctx.getDarstellung())
{
    if (kontext == nullptr) {
        const char standard = metadaten != nullptr ? metadaten->getDezimaltrenner() : '.';
        ersatz.emplace(standard, DarstellungsInformation(), getVZJahr(metadaten));
        kontext = &*ersatz;
    }
}

} // namespace ravlinrules_52_0
