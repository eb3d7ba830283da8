// The data-set service of a print: the block's print data, the data fields by name and the data
// item being rendered. The print engine registers one per block in the FormatState under
// getDataSetServiceName().
#pragma once

#include "host/print/BaseIntrusivePtr.h"
#include "host/print/DataField.h"
#include "host/print/Print2Api.h"

#include <map>
#include <string>

namespace tovi::plugin2::iface {
class IPrintDaten;
}

namespace tovi::print2 {

class TOVI_PRINT2_API DataSetServiceToViDataImpl : public BaseObject {
public:
    // The print data is not owned; it may be null.
    explicit DataSetServiceToViDataImpl(plugin2::iface::IPrintDaten* printDaten);
    ~DataSetServiceToViDataImpl() override;

    static const std::string& getDataSetServiceName();

    plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten; }

    // True, with the field, when a field of that name is known; a name registered with no field is not.
    bool findDataField(const std::string& name, BaseIntrusivePtr<DataField>& field) const;
    void addDataField(const std::string& name, BaseIntrusivePtr<DataField> field);

    // The data item being rendered; empty when there is none.
    BaseIntrusivePtr<DataItem> getCurrentDataItem() const { return currentItem; }
    void setCurrentDataItem(BaseIntrusivePtr<DataItem> item);

private:
    plugin2::iface::IPrintDaten* printDaten;
    std::map<std::string, BaseIntrusivePtr<DataField>> fields;
    BaseIntrusivePtr<DataItem> currentItem;
};

} // namespace tovi::print2
