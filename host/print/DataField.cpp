/*
 * Builds the data fields; texts and item pointers arrive by value and are moved in, which spares a
 * second copy.
 */
#include "host/print/DataField.h"

#include <utility>

namespace tovi::print2 {

DataField::DataField(std::string value) : value(std::move(value)) {}

DataField::~DataField() = default;

DataItemDataField::DataItemDataField(std::string value, BaseIntrusivePtr<DataItem> item)
    : DataField(std::move(value)), item(std::move(item))
{
}

DataItemDataField::~DataItemDataField() = default;

} // namespace tovi::print2
