/*
 * Finds the attachment limits of a data type by a linear scan of a small constant table.
 */
#include "comp/plugins/checkRavlinBereitstellung/AnhaengeLimits.h"

namespace tovi::ravlinbereitstellung {

namespace {

struct LimitsRow {
    const char* datenart;
    AnhaengeLimits limits;
};

constexpr LimitsRow kLimits[] = {
    {"UZBescheid", {100, 52428800, 262144000, 629145600, 5368709120}},
    {"UZMitteilung", {100, 52428800, 262144000, 629145600, 5368709120}},
    {"UZAntwort", {20, 10485760, 38692454, 10485760, 38692454}},
};

} // namespace

AnhaengeLimits getAnhaengeLimits(const std::string& datenart)
{
    for (const LimitsRow& row : kLimits) {
        if (datenart == row.datenart) {
            return row.limits;
        }
    }
    // With these zeros checkAnhang reports any inline content or referenced file larger than 0
    // bytes as too large.
    return AnhaengeLimits{0, 0, 0, 0, 0};
}

} // namespace tovi::ravlinbereitstellung
