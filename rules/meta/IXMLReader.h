// The XML reader that generated rule-set code may attach to a data-type root. The runtime only keeps it
// and destroys it with the root; its operations belong to the generated code.
#pragma once

namespace ravlinrules_52_0 {

class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

} // namespace ravlinrules_52_0
