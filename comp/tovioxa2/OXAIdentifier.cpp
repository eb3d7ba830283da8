#include "comp/tovioxa2/OXAIdentifier.h"

#include "comp/tovioxa2/print/IMetaInformationProvider.h"
#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/store/PfadFunktionen.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaLookup.h"

#include <boost/any.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tovi::oxa2 {

using ravlinrules_52_0::IIdentifier;

namespace {

// Built on each use, so that an identifier made by another file's load-time initialiser is complete too.
OXAIdentifier::Indices defaultIndices()
{
    return {1, 1};
}

std::size_t countSteps(const std::string& path)
{
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}

void appendIndex(std::string& out, std::int32_t index)
{
    out += index == ravlinrules_52_0::IndexCode::NotFound ? std::string("0") : std::to_string(index);
}

// The field's path from the metadata. An unknown field raises inside the guarded lookup and so reaches the
// caller wrapped like every other runtime error of the lookup.
std::string pfadAusMetaDaten(const std::string& feldname, const IMetaInformationProvider& provider)
{
    const std::string feld = "Meta-Informationen zum Feld \"" + feldname + "\"";
    try {
        const ravlinrules_52_0::IMetaDatenartVZApp* root = provider.getMetaDatenartVZApp();
        const ravlinrules_52_0::IMetaFeld* meta =
            root != nullptr ? ravlinrules_52_0::MetaLookup(*root).findeFeld(feldname) : nullptr;
        if (meta == nullptr) {
            throw std::runtime_error(feld + " koennen nicht geladen werden");
        }
        // The cast succeeds only when the value is held as a std::string; text held as a character
        // pointer would raise bad_any_cast as well.
        return boost::any_cast<const std::string&>(meta->getWert(ravlinrules_52_0::IMetaFeld::KEY_PfadName));
    } catch (const boost::bad_any_cast& e) {
        // An exception thrown inside one handler is not caught by the next handler of the same
        // try, so this message reaches the caller without the outer wrapping.
        throw std::runtime_error(feld + " liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden " + feld + " vor: " + e.what());
    }
}

} // namespace

// Hands the same list back, so that the check can stand inside an initialiser list or an
// assignment.
const OXAIdentifier::Indices& OXAIdentifier::checked(const Indices& indices)
{
    if (indices.empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
    return indices;
}

OXAIdentifier::OXAIdentifier() : indices(defaultIndices()), usb(kNoUsb) {}

OXAIdentifier::OXAIdentifier(std::string name, Indices indices, std::int32_t usb)
    : name(std::move(name)), indices(checked(indices)), usb(usb)
{
}

OXAIdentifier::OXAIdentifier(const IIdentifier& other)
    : name(other.getName()), indices(checked(other.getIndices())), usb(other.getUsb())
{
}

// Both branches must set the indices and the USB number, because the USB member has no initial
// value of its own.
OXAIdentifier::OXAIdentifier(const IIdentifier* other)
{
    if (other == nullptr) {
        indices = defaultIndices();
        usb = kNoUsb;
        return;
    }
    name = other->getName();
    indices = checked(other->getIndices());
    usb = other->getUsb();
}

OXAIdentifier OXAIdentifier::withDefaultIndices(std::string name, bool indexPerStep)
{
    OXAIdentifier id;
    // The steps have to be counted before the next line moves the path away. "/A/B/C" gives [1, 1,
    // 1] with an index per step and [1, 1] without.
    id.indices.assign(indexPerStep ? countSteps(name) : 2, 1);
    id.name = std::move(name);
    return id;
}

// The path member is declared before the indices and is therefore initialised first; countSteps
// relies on this, so the order of the members must stay.
OXAIdentifier::OXAIdentifier(const std::string& feldname, const IMetaInformationProvider& provider)
    : name(pfadAusMetaDaten(feldname, provider)), indices(countSteps(name), 1), usb(kNoUsb)
{
    // A metadata path without a slash yields no indices and is rejected here.
    checked(indices);
}

OXAIdentifier& OXAIdentifier::operator=(const IIdentifier& other)
{
    if (&other != static_cast<const IIdentifier*>(this)) {
        // Checked and copied before a member changes, so an identifier without indices raises and
        // leaves this one as it was.
        Indices copied = checked(other.getIndices());
        name = other.getName();
        indices = std::move(copied);
        usb = other.getUsb();
    }
    return *this;
}

const std::string& OXAIdentifier::getLieferungsIndex() const
{
    static const std::string kDefault = "DEFAULT";
    return kDefault;
}

bool OXAIdentifier::operator==(const IIdentifier& other) const
{
    return name == other.getName() && indices == other.getIndices() && usb == other.getUsb();
}

// Paths compare as text, so "/A10" comes before "/A2"; indices compare number by number, so [1, 2]
// comes before [1, 10], and [1] before [1, 1].
bool OXAIdentifier::operator<(const OXAIdentifier& other) const
{
    if (name != other.name) {
        return name < other.name;
    }
    if (usb != other.usb) {
        return usb < other.usb;
    }
    return indices < other.indices;
}

std::string OXAIdentifier::toText(const IIdentifier& id)
{
    const std::string& path = id.getName();
    const Indices& idx = id.getIndices();
    std::string out;
    out.reserve(path.size() + 3 * idx.size());
    // Indices before the last one go to the leading steps in order, as long as they last.
    const std::size_t leading = idx.empty() ? 0 : idx.size() - 1;
    // The last step takes the last index, whatever the number of steps. "/A/B/C" with [7, 9] gives
    // "/A[7]/B[*]/C[9]", and "/A/B" with [1, 2, 3] gives "/A[1]/B[3]", leaving out the 2.
    std::size_t used = 0;
    std::size_t slash = path.find('/');
    while (slash != std::string::npos) {
        const std::size_t next = path.find('/', slash + 1);
        out.append(path, slash, next == std::string::npos ? std::string::npos : next - slash);
        out += '[';
        if (next == std::string::npos) {
            // With no indices the last step gets empty brackets and the earlier ones a star.
            if (!idx.empty()) {
                appendIndex(out, idx.back());
            }
        } else if (used < leading) {
            appendIndex(out, idx[used++]);
        } else {
            out += '*';
        }
        out += ']';
        slash = next;
    }
    return out;
}

std::string OXAIdentifier::toFeldschluessel(const IIdentifier& id)
{
    const std::string& path = id.getName();
    const std::size_t slash = path.rfind('/');
    std::string out = slash == std::string::npos ? path : path.substr(slash + 1);
    const Indices& idx = id.getIndices();
    out += '/';
    // A single index is written twice, [3] as "3.3". Indices between the first and the last are
    // dropped, so [1, 2, 3] and [1, 5, 3] share one key.
    if (!idx.empty()) {
        out += std::to_string(idx.front());
        out += '.';
        out += std::to_string(idx.back());
    }
    const std::int32_t usb = id.getUsb();
    if (usb != kNoUsb) {
        // The most negative USB has no positive counterpart and is written as the code for none.
        out += '@';
        out += usb == std::numeric_limits<std::int32_t>::min() ? std::to_string(kNoUsb) : std::to_string(usb);
    }
    return out;
}

std::string OXAIdentifier::ersterSchritt(const IIdentifier& id)
{
    return ravlinrules_52_0::ersterSchritt(id.getName());
}

} // namespace tovi::oxa2
