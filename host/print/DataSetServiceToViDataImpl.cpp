/*
 * Keeps the data fields of a block by name, along with the item being rendered. Both are held by
 * intrusive pointers, so a field handed out here stays alive even after another one replaces it in
 * the map.
 */
#include "host/print/DataSetServiceToViDataImpl.h"

#include <utility>

namespace tovi::print2 {

DataSetServiceToViDataImpl::DataSetServiceToViDataImpl(plugin2::iface::IPrintDaten* printDaten)
    : printDaten(printDaten)
{
}

DataSetServiceToViDataImpl::~DataSetServiceToViDataImpl() = default;

const std::string& DataSetServiceToViDataImpl::getDataSetServiceName()
{
    static const std::string name = "DataSetServiceToViData";
    return name;
}

bool DataSetServiceToViDataImpl::findDataField(const std::string& name, BaseIntrusivePtr<DataField>& field) const
{
    const auto found = fields.find(name);
    // An empty pointer counts as missing, so after true the caller can dereference `field`.
    if (found == fields.end() || !found->second) {
        return false;
    }
    field = found->second;
    return true;
}

void DataSetServiceToViDataImpl::addDataField(const std::string& name, BaseIntrusivePtr<DataField> field)
{
    fields[name] = std::move(field);
}

void DataSetServiceToViDataImpl::setCurrentDataItem(BaseIntrusivePtr<DataItem> item)
{
    currentItem = std::move(item);
}

} // namespace tovi::print2
