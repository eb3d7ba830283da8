// The runtime's own IIdentifier: a field path, one index per repetition layer and the USB number (-2 for
// none). What the runtime hands to result sinks and data views; it carries the field's path, never its
// unique name.
//
// Ordered by path text, then USB number, then indices (a proper prefix first):
//   ("/A", [2]) < ("/B", [1])    ("/A", [1], USB 1) < ("/A", [1, 1], USB 2)    ("/A", [1]) < ("/A", [1, 1])
#pragma once

#include "rules/eval/identifiers/IIdentifier.h"
#include "rules/eval/identifiers/IndexCodes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class RtExternalIdentifier : public IIdentifier {
public:
    using Indices = std::vector<std::int32_t>;

    // Reads name, indices and USB of any identifier.
    explicit RtExternalIdentifier(const IIdentifier& other);
    RtExternalIdentifier(const RtExternalIdentifier& other) = default;
    RtExternalIdentifier(RtExternalIdentifier&& other) = default;
    // An identifier of exactly two layers.
    RtExternalIdentifier(std::string name, std::int32_t firstIndex, std::int32_t secondIndex, std::int32_t usb);
    RtExternalIdentifier(std::string name, Indices indices, std::int32_t usb = IndexCode::None);
    RtExternalIdentifier& operator=(const RtExternalIdentifier& other) = default;
    RtExternalIdentifier& operator=(RtExternalIdentifier&& other) = default;
    ~RtExternalIdentifier() override = default;

    const std::string& getName() const override { return name; }
    const Indices& getIndices() const override { return indices; }
    std::int32_t getUsb() const override { return usb; }
    RtExternalIdentifier* clone() const override { return new RtExternalIdentifier(*this); }
    virtual void setUsb(std::int32_t value) { usb = value; }

    void setIndices(Indices value) { indices = std::move(value); }

    bool operator==(const RtExternalIdentifier& other) const;
    bool operator!=(const RtExternalIdentifier& other) const { return !(*this == other); }
    bool operator<(const RtExternalIdentifier& other) const;

private:
    std::int32_t usb;
    Indices indices;
    std::string name;
};

} // namespace ravlinrules_52_0
