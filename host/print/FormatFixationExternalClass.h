// Base of a fixation: a class that the template names and the print engine runs before the
// layout of a block, so that it fills print variables from the data set.
#pragma once

#include "host/print/BaseIntrusivePtr.h"
#include "host/print/DataSetServiceToViDataImpl.h"
#include "host/print/FormatState.h"
#include "host/print/Print2Api.h"
#include "host/print/SimplyTypedMap.h"

#include <string>
#include <vector>

namespace tovi::print2 {

class TOVI_PRINT2_API FormatFixationExternalClass : public BaseObject {
public:
    ~FormatFixationExternalClass() override;

    // Fills the export variables (and global ones through the state); raises PrintException
    // to abort the print.
    virtual void evaluate(FormatState& state, const std::vector<std::string>& exportNames,
                          SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables) = 0;

    // Called once after creation with the class name the template used; does nothing here.
    virtual void onCreated(const std::string& className);

    // Sets `variableName` to prefix + the value of the data field `fieldId`. A missing field
    // returns false; when it is not optional it raises PrintException instead.
    virtual bool exportDataField(FormatState& state, const std::string& fieldId, SimplyTypedMap& target,
                                 const std::string& variableName, bool optional, const std::string& prefix);

protected:
    // False when the state holds no data-set service.
    bool getDataSetService(FormatState& state, BaseIntrusivePtr<DataSetServiceToViDataImpl>& service) const;
    // False when the state holds no store for the scope (1: the global variables).
    bool getVariables(FormatState& state, int scope, BaseIntrusivePtr<FormatStateVariables>& variables) const;
};

} // namespace tovi::print2
