// The rules for one attachment of a provision data set, on the raw bytes of its sub-elements.
#pragma once

#include "comp/plugins/checkRavlinBereitstellung/AnhaengeLimits.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovi::ravlinbereitstellung {

// The raw text of each sub-element as it stands in the document (no entity resolution, comment removal or
// trimming); empty optional when the element is absent, an empty view for an empty element.
struct AnhangElemente {
    std::optional<std::string_view> virengeprueft;
    std::optional<std::string_view> normalisiert;
    std::optional<std::string_view> loeschgrund;
    std::optional<std::string_view> bearbeiterInfo;
    std::optional<std::string_view> dateiinhalt;
    std::optional<std::string_view> dateiReferenzId;
    std::optional<std::string_view> dateiReferenzGroesseInByte;
};

// Running totals over all attachments of a data set, in bytes.
struct AnhangSummen {
    std::uint64_t sumAll = 0;       // inline contents after decoding and referenced files
    std::uint64_t sumContents = 0;  // inline contents after decoding
};

// Checks attachment `nummer` (1-based) of a data set of `datenart`, logs every violation at level 4 and adds
// its sizes to `summen`. Returns the number of the last violation, 0 when there is none.
int checkAnhang(std::size_t nummer, const std::string& datenart, const AnhaengeLimits& limits,
                const AnhangElemente& anhang, AnhangSummen& summen);

} // namespace tovi::ravlinbereitstellung
