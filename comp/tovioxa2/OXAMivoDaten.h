// The framework's implementation of the runtime's second data view: two free texts and a value map.
#pragma once

#include "comp/tovioxa2/ValueMap.h"
#include "rules/eval/data/IMivoDaten.h"

#include <cstddef>
#include <string>

namespace tovi::oxa2 {

class OXAMivoDaten : public ravlinrules_52_0::IMivoDaten {
public:
    // "" for a null identifier or when nothing is stored under it.
    std::string getWert(const ravlinrules_52_0::IIdentifier* identifier) const override;
    // Raises std::invalid_argument when the identifier has no index.
    void setWert(const ravlinrules_52_0::IIdentifier& identifier, const std::string& value) override;
    std::string getText1() const override { return text1; }
    void setText1(const std::string& text) override { text1 = text; }
    std::string getText2() const override { return text2; }
    void setText2(const std::string& text) override { text2 = text; }
    // The caller owns the iterator.
    ravlinrules_52_0::IMivoDatenIterator* createIterator() const override;

    void clear() { werte.clear(); }
    std::size_t size() const { return werte.size(); }
    // Both texts empty and no values.
    bool isEmpty() const { return text1.empty() && text2.empty() && werte.empty(); }

private:
    std::string text1;
    std::string text2;
    ValueMap werte;
};

} // namespace tovi::oxa2
