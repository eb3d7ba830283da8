// Loading the print template: an external one named in the host's settings (its XML text, or
// the path of a file holding it), else the built-in one, inflated with zlib.
#pragma once

#include <cstddef>
#include <string>

namespace tovi::plugin2::iface {
class IPluginContext;
}

namespace tovi::oxa2 {

class PrintUtils {
public:
    // The settings key that names an external template.
    static constexpr const char* kDruckvorlageSetting = "Druckvorlage";

    // Fills `description` with the template; true when one is in hand. A setting that is neither
    // XML nor the path of an existing file is used as it is. False only when the built-in bytes do
    // not inflate to at most `inflatedSize` bytes.
    static bool getPageDescription(plugin2::iface::IPluginContext* context, const unsigned char* compressed,
                                   std::size_t compressedSize, std::size_t inflatedSize, std::string& description);
};

} // namespace tovi::oxa2
