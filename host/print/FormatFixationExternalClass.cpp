/*
 * Copies data fields into print variables for the fixations that derive from this class.
 * exportDataField gets the data-set service out of the format state, finds the field by name and
 * writes its prefixed value to the target map.
 */
#include "host/print/FormatFixationExternalClass.h"

#include "host/print/PrintException.h"

namespace tovi::print2 {

FormatFixationExternalClass::~FormatFixationExternalClass() = default;

void FormatFixationExternalClass::onCreated(const std::string&) {}

bool FormatFixationExternalClass::exportDataField(FormatState& state, const std::string& fieldId,
                                                  SimplyTypedMap& target, const std::string& variableName,
                                                  bool optional, const std::string& prefix)
{
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    BaseIntrusivePtr<DataField> field;
    // The order matters: findDataField runs only once `service` is set. A missing service is
    // handled like a missing field, and `optional` decides the outcome for both.
    if (getDataSetService(state, service) && service->findDataField(fieldId, field)) {
        // Prefix "A" and field value "12" give "A12".
        target.setStringVariable(variableName, prefix + field->getValue());
        return true;
    }
    if (!optional) {
        throw PrintException("Datenfeld >" + fieldId + "< ist nicht vorhanden", __FILE__, __LINE__);
    }
    return false;
}

bool FormatFixationExternalClass::getDataSetService(FormatState& state,
                                                    BaseIntrusivePtr<DataSetServiceToViDataImpl>& service) const
{
    BaseIntrusivePtr<BaseObject> found;
    if (!state.getService(DataSetServiceToViDataImpl::getDataSetServiceName(), found)) {
        return false;
    }
    // The state stores services as BaseObject; an object of another type under this name casts to
    // an empty pointer, which gives false.
    service = dynamicPointerCast<DataSetServiceToViDataImpl>(found);
    return static_cast<bool>(service);
}

bool FormatFixationExternalClass::getVariables(FormatState& state, int scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) const
{
    return state.getVariables(variables, scope);
}

} // namespace tovi::print2
