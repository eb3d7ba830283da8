// The variable store of one scope of a print (scope 1: the global variables that live for the
// whole print). A variable holds a text or an integer; an integer also reads as its decimal text.
#pragma once

#include "host/print/BaseObject.h"
#include "host/print/Print2Api.h"

#include <map>
#include <string>
#include <variant>

namespace tovi::print2 {

class TOVI_PRINT2_API FormatStateVariables : public BaseObject {
public:
    // True when the variable is set; an integer variable gives its decimal text.
    bool getStringVariable(const std::string& name, std::string& value) const;
    // True when the variable is set and holds an integer; a text variable gives false.
    bool getIntVariable(const std::string& name, int& value) const;
    // A later write replaces the value, whatever its kind.
    void setStringVariable(const std::string& name, const std::string& value);
    void setIntVariable(const std::string& name, int value);
    bool hasVariable(const std::string& name) const;

    void dump(std::ostream& out) const override;

private:
    std::map<std::string, std::variant<std::string, int>> variables;
};

} // namespace tovi::print2
