// A map of text variables handed to a fixation: the template's fixation variables in, the export
// variables out. A later write replaces the value.
#pragma once

#include "host/print/BaseObject.h"
#include "host/print/Print2Api.h"

#include <map>
#include <string>

namespace tovi::print2 {

class TOVI_PRINT2_API SimplyTypedMap : public BaseObject {
public:
    // True when the variable is set.
    bool getStringVariable(const std::string& name, std::string& value) const;
    void setStringVariable(const std::string& name, const std::string& value);
    bool hasVariable(const std::string& name) const;
    const std::map<std::string, std::string>& entries() const { return variables; }

    void dump(std::ostream& out) const override;

private:
    std::map<std::string, std::string> variables;
};

} // namespace tovi::print2
