// The runtime's own data view: values by identifier (path, indices, USB) in RtExternalIdentifier order.
//
// setWert keeps the first value stored under an identifier; a later one is dropped. This differs from
// IDaten's "stores or replaces".
//
// The field key of ("/X/Y/Z", [1, 2, 3], USB 5) is "/[5]/X[1]/Y[2]/Z[3]"; with USB -2 "/[]/X[1]/Y[2]/Z[3]".
// A leading '/' of the path starts no empty step; the middle brackets stay empty unless there are as many
// indices as steps, and the first and last brackets stay empty when there is no index at all.
#pragma once

#include "rules/eval/data/IDaten.h"
#include "rules/eval/identifiers/RtExternalIdentifier.h"

#include <map>
#include <string>

namespace ravlinrules_52_0 {

class DatenImpl : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    std::string getWert(const IIdentifier* identifier) const override;
    std::string getFeldschluessel(const IIdentifier* identifier) const override;
    // A new DatenIteratorImpl at the first entry; it must not outlive this view.
    IDatenIterator* createIterator() const override;
    void setWert(const IIdentifier& identifier, std::string value) override;

private:
    Werte werte;
};

} // namespace ravlinrules_52_0
