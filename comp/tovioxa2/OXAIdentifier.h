// The framework's identifier of one field occurrence, seen both by the rules runtime (IIdentifier) and by
// the host's print engine (IPrintIdentifier). Ordered by path, then USB number, then indices.
//
//   OXAIdentifier("/X/Y/Z", {1, 2, 3}).toText() == "/X[1]/Y[2]/Z[3]"
//   OXAIdentifier("/X/Y/Z", {4}).toText()       == "/X[*]/Y[*]/Z[4]"
#pragma once

#include "host/iface/IPrintIdentifier.h"
#include "rules/eval/identifiers/IIdentifier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tovi::oxa2 {

class IMetaInformationProvider;

class OXAIdentifier : public ravlinrules_52_0::IIdentifier, public tovi::plugin2::iface::IPrintIdentifier {
public:
    using Indices = std::vector<std::int32_t>;

    // Empty path, indices [1, 1], no USB.
    OXAIdentifier();
    // These constructors raise std::invalid_argument "Es muss immer mindestens ein Index angegeben werden"
    // when there is no index.
    OXAIdentifier(std::string name, Indices indices, std::int32_t usb = kNoUsb);
    explicit OXAIdentifier(const ravlinrules_52_0::IIdentifier& other);
    // A null pointer gives the default identifier.
    explicit OXAIdentifier(const ravlinrules_52_0::IIdentifier* other);
    // Indices all 1: one per '/' of the path when `indexPerStep` is set, else two. No index check, so a
    // path without '/' yields no indices with `indexPerStep`.
    static OXAIdentifier withDefaultIndices(std::string name, bool indexPerStep);
    // The "PfadName" of the field `feldname` in the provider's metadata, one index 1 per '/' of that path.
    // std::runtime_error "Es liegen keine entsprechenden Meta-Informationen zum Feld \"<feldname>\" vor: ..."
    // when the field is unknown, "Meta-Informationen zum Feld \"<feldname>\" liegen nicht im richtigen Format
    // vor: ..." when its path is no text.
    OXAIdentifier(const std::string& feldname, const IMetaInformationProvider& provider);

    OXAIdentifier(const OXAIdentifier&) = default;
    OXAIdentifier(OXAIdentifier&&) = default;
    OXAIdentifier& operator=(const OXAIdentifier&) = default;
    OXAIdentifier& operator=(OXAIdentifier&&) = default;
    // Copies name, indices (with the index check) and USB.
    OXAIdentifier& operator=(const ravlinrules_52_0::IIdentifier& other);
    ~OXAIdentifier() override = default;

    const std::string& getName() const override { return name; }
    const Indices& getIndices() const override { return indices; }
    std::int32_t getUsb() const override { return usb; }
    OXAIdentifier* clone() const override { return new OXAIdentifier(*this); }

    const std::string& getPfad() const override { return name; }
    const std::vector<int>& getIndizes() const override { return indices; }
    int getUsbNummer() const override { return usb; }
    // Always "DEFAULT".
    const std::string& getLieferungsIndex() const override;

    bool operator==(const ravlinrules_52_0::IIdentifier& other) const;
    bool operator!=(const ravlinrules_52_0::IIdentifier& other) const { return !(*this == other); }
    bool operator<(const OXAIdentifier& other) const;

    // The steps of the path, each followed by its index in brackets; "*" where the indices run out
    // before the last step, "0" for the index -5. Text before the first '/' is not written.
    static std::string toText(const ravlinrules_52_0::IIdentifier& id);
    // The catalogue's field key "<last step>/<first index>.<last index>" plus "@<USB>" when there is a USB.
    //   ("/A/Feld", [2, 3], USB 4) -> "Feld/2.3@4"
    static std::string toFeldschluessel(const ravlinrules_52_0::IIdentifier& id);
    // The first step without its '/': "/A/B/C" -> "A"; "" when the path has no second '/'.
    static std::string ersterSchritt(const ravlinrules_52_0::IIdentifier& id);

    static constexpr std::int32_t kNoUsb = -2;

private:
    static const Indices& checked(const Indices& indices);

    std::string name;
    Indices indices;
    std::int32_t usb;
};

} // namespace tovi::oxa2
