// Data fields of a print, found by name through the data-set service: a DataField gives its
// value text; a DataItemDataField also carries the data item it was read from.
#pragma once

#include "host/print/BaseIntrusivePtr.h"
#include "host/print/DataItem.h"
#include "host/print/Print2Api.h"

#include <string>

namespace tovi::print2 {

class TOVI_PRINT2_API DataField : public BaseObject {
public:
    explicit DataField(std::string value);
    ~DataField() override;
    const std::string& getValue() const { return value; }

private:
    std::string value;
};

class TOVI_PRINT2_API DataItemDataField : public DataField {
public:
    DataItemDataField(std::string value, BaseIntrusivePtr<DataItem> item);
    ~DataItemDataField() override;
    const BaseIntrusivePtr<DataItem>& getDataItem() const { return item; }

private:
    BaseIntrusivePtr<DataItem> item;
};

} // namespace tovi::print2
