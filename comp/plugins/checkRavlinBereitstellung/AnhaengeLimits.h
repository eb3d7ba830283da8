// The attachment limits of each data type of the provision procedure, in bytes after Base64 decoding.
#pragma once

#include <cstdint>
#include <string>

namespace tovi::ravlinbereitstellung {

struct AnhaengeLimits {
    std::uint32_t maxCount;              // attachments per data set
    std::uint64_t maxDateiinhalt;        // one inline content
    std::uint64_t maxSumDateiinhalte;    // all inline contents together
    std::uint64_t maxReferencedFile;     // one referenced file
    std::uint64_t maxSumAll;             // inline contents and referenced files together
};

// Every referenced file must have at least this size, whatever the data type.
constexpr std::uint64_t kMinReferencedFile = 20971520;

// The limits of `datenart` (exact comparison); all zero for a data type without attachments.
AnhaengeLimits getAnhaengeLimits(const std::string& datenart);

} // namespace tovi::ravlinbereitstellung
