// What a metadata root offers the format factory besides its keys: the table cache of the generated rule set,
// which table-backed enumerations read while their field is built. The data-type root implements it beside
// IMetaDatenartVZApp.
#pragma once

namespace ravlinrules_52_0 {

class ITableCache;

class ITableCacheProvider {
public:
    virtual ~ITableCacheProvider() = default;

    // The cache of the rule set; std::runtime_error when the generated code supplied none.
    virtual ITableCache* getTableCache() const = 0;
};

} // namespace ravlinrules_52_0
