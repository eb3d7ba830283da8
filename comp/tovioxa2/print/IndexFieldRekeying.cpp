/*
 * Gives the values of a payload block new indices in three passes. The meta model is walked first,
 * and what each usable container needs is recorded under its path. Missing index fields then get
 * their defaults in the block, and last a second block is filled under the new identifiers and
 * assigned over the first. The order matters: the numbering of a non-enumeration field is taken
 * before the defaults are added, while the last pass reads the block with them.
 */
#include "comp/tovioxa2/print/IndexFieldRekeying.h"

#include "comp/tovioxa2/HostLog.h"
#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaLookup.h"
#include "util/FromString.h"

#include <boost/any.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace tovi::oxa2 {
namespace {

using ravlinrules_52_0::IMetaContainer;
using ravlinrules_52_0::IMetaFeld;

constexpr int kError = 4;

template <class T>
T anyOr(const boost::any& value, T fallback)
{
    // The held type must be exactly T: an int is no long here, and a mismatch gives the fallback
    // just as an empty any does.
    const T* held = boost::any_cast<T>(&value);
    return held ? *held : fallback;
}

std::string textOf(const boost::any& value)
{
    return anyOr<std::string>(value, std::string());
}

// Paths and indices are matched step by step, so the slashes give the number of indices: 2 for
// "/A/B".
std::size_t steps(const std::string& path)
{
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}

// A container with index fields, with what its first index field needs.
struct IndexContainer {
    std::string fieldPath;
    std::size_t leading = 0; // the leading indices of a value that address the container
    std::size_t indexCount = 0;
    std::string defaultValue;
    std::vector<std::string> admissible; // numbered from 1 in this order
};

using IndexContainers = std::map<std::string, IndexContainer>;

// The admissible values of a non-enumeration index field: those the block holds, stable sorted.
std::vector<std::string> valuesInBlock(const OXADaten& block, const std::string& fieldPath, bool numeric)
{
    // Repeats are kept, and rekeyByIndexFields takes the first match: with 2020, 2020 and 2021,
    // both 2020 get number 1 and 2021 gets 3.
    std::vector<std::string> values;
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(block.createPrintIterator());
    for (; it->hasNext(); it->next()) {
        if (it->getPrintIdentifier()->getPfad() == fieldPath) {
            values.push_back(it->getWert());
        }
    }
    if (!numeric) {
        std::stable_sort(values.begin(), values.end());
        return values;
    }
    // Numbers in their order, then the texts that are no number, in byte order.
    const auto number = [](const std::string& text) -> std::pair<bool, long> {
        try {
            return {true, util::toLong(text)};
        } catch (const std::exception&) {
            return {false, 0};
        }
    };
    // As texts "10" would come before "9"; here the order is 9, 10, then a text such as "x". Equal
    // numbers keep their order in the block.
    std::stable_sort(values.begin(), values.end(), [&number](const std::string& a, const std::string& b) {
        const auto na = number(a);
        const auto nb = number(b);
        if (na.first != nb.first) {
            return na.first;
        }
        return na.first ? na.second < nb.second : a < b;
    });
    return values;
}

// Looks at the first index field alone. Each early return leaves the container out of the map, so
// its level keeps its indices and gets no default; walk still visits its children.
void record(const IMetaContainer& container, const OXADaten& block, IndexContainers& containers)
{
    const std::string path = textOf(container.getWert(IMetaContainer::KEY_PfadName));
    const auto* fields = anyOr<const std::vector<const IMetaFeld*>*>(container.getWert(IMetaContainer::KEY_IndexFields),
                                                                      nullptr);
    if (!fields || fields->empty() || !fields->front()) {
        return;
    }
    const IMetaFeld& field = *fields->front();
    IndexContainer entry;
    entry.fieldPath = textOf(field.getWert(IMetaFeld::KEY_PfadName));
    // For "/A" with the index field "/A/Jahr", leading is 1 and indexCount 2.
    entry.leading = steps(path);
    entry.indexCount = steps(entry.fieldPath);
    entry.defaultValue = textOf(field.getWert(IMetaFeld::KEY_SValue));
    const std::string type = textOf(field.getWert(IMetaFeld::KEY_Feldtyp));
    if (type == "Enumeration") {
        const auto* values = boost::any_cast<std::vector<std::string>>(&field.getWert(IMetaFeld::KEY_EnumerationWerte));
        if (!values) {
            return;
        }
        entry.admissible = *values;
    } else {
        entry.admissible = valuesInBlock(block, entry.fieldPath, type == "Zahl");
    }
    containers[path] = entry;
}

void walk(const IMetaContainer& container, const OXADaten& block, IndexContainers& containers)
{
    record(container, block, containers);
    const std::string path = textOf(container.getWert(IMetaContainer::KEY_PfadName));
    for (const IMetaContainer* sub :
         anyOr(container.getWert(IMetaContainer::KEY_ContainerListe), std::vector<const IMetaContainer*>())) {
        if (!sub) {
            logToHost(kError, "Unerwarteter Fehler: MetaContainer in Kontext " + path + " ist NULL.");
            continue;
        }
        walk(*sub, block, containers);
    }
}

IndexContainers collect(const OXADaten& block, const ravlinrules_52_0::IMetaDatenartVZApp& root)
{
    IndexContainers containers;
    const ravlinrules_52_0::MetaLookup lookup(root);
    const auto top = anyOr(root.getWert(ravlinrules_52_0::IMetaDatenartVZApp::KEY_ContainerListe),
                           std::vector<const IMetaContainer*>());
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (!top[i]) {
            logToHost(kError, "Unerwarteter Fehler: MetaContainer[" + std::to_string(i) + "] ist NULL.");
            continue;
        }
        const std::string path = textOf(top[i]->getWert(IMetaContainer::KEY_PfadName));
        const IMetaContainer* container = lookup.findeContainer(path);
        if (!container) {
            logToHost(kError, "Unerwarteter Fehler: MetaContainer für Kontext " + path + " ist NULL.");
            continue;
        }
        walk(*container, block, containers);
    }
    return containers;
}

// The identifier of the index field for a value's indices: its leading ones, the rest 1.
OXAIdentifier indexFieldId(const IndexContainer& container, const std::vector<int>& indices)
{
    // With leading 1 and indexCount 2, a value's indices {3, 4, 2} give {3, 1}.
    std::vector<int> own(container.indexCount, 1);
    for (std::size_t i = 0; i < container.leading && i < indices.size() && i < own.size(); ++i) {
        own[i] = indices[i];
    }
    return OXAIdentifier(container.fieldPath, own.empty() ? std::vector<int>{1} : own);
}

// The recorded containers on a value's path, shortest prefix first.
std::vector<const IndexContainer*> containersOn(const std::string& path, const IndexContainers& containers)
{
    std::vector<const IndexContainer*> found;
    // The search starts behind the leading slash and leaves out the whole path: "/A/B/C" is tried
    // as "/A" and "/A/B". Callers rely on the last container found being the deepest.
    for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const auto entry = containers.find(path.substr(0, slash));
        if (entry != containers.end()) {
            found.push_back(&entry->second);
        }
    }
    return found;
}

struct Entry {
    OXAIdentifier id;
    std::string value;
};

// Copies the values out, so that addDefaults can add to the block with no iterator running over
// it.
std::vector<Entry> entriesOf(const OXADaten& block)
{
    std::vector<Entry> entries;
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(block.createPrintIterator());
    for (; it->hasNext(); it->next()) {
        entries.push_back({*dynamic_cast<const OXAIdentifier*>(it->getPrintIdentifier()), it->getWert()});
    }
    return entries;
}

void addDefaults(OXADaten& block, const IndexContainers& containers)
{
    // Defaults are gathered first and added afterwards, so each check sees the block as it came
    // in. Several values of one group can queue the same default; the repeats carry the same text.
    std::vector<Entry> defaults;
    for (const auto& entry : entriesOf(block)) {
        for (const IndexContainer* container : containersOn(entry.id.getPfad(), containers)) {
            const OXAIdentifier id = indexFieldId(*container, entry.id.getIndizes());
            if (block.getWert(&id).empty() && !container->defaultValue.empty()) {
                defaults.push_back({id, container->defaultValue});
            }
        }
    }
    for (const auto& entry : defaults) {
        block.addWert(entry.id, entry.value);
    }
}

// A value gets a Usb number only when its field's metadata gives a level of 0 or more. The deepest
// index value then goes first, "2021" giving 2021; if it is empty, the level picks from the
// already renumbered indices, counting from 0: level 1 of {1, 3, 2} gives 3.
int usbOf(const Entry& entry, const std::vector<int>& indices, const std::string& deepestIndexValue,
          const MetaFeldLookup& metaFeld)
{
    const IMetaFeld* field = metaFeld(entry.id.getPfad());
    const int mapping = field ? anyOr<int>(field->getWert(IMetaFeld::KEY_HierarchyLevel4UsbMapping), -1) : -1;
    if (mapping < 0) {
        return OXAIdentifier::kNoUsb;
    }
    if (!deepestIndexValue.empty()) {
        return util::toInt(deepestIndexValue, OXAIdentifier::kNoUsb);
    }
    return static_cast<std::size_t>(mapping) < indices.size() ? indices[static_cast<std::size_t>(mapping)] : OXAIdentifier::kNoUsb;
}

} // namespace

void rekeyByIndexFields(OXADaten& block, const ravlinrules_52_0::IMetaDatenartVZApp& root, const MetaFeldLookup& metaFeld)
{
    const IndexContainers containers = collect(block, root);
    if (containers.empty()) {
        return;
    }
    addDefaults(block, containers);

    // A separate block keeps the old identifiers readable while the new ones are filled in. Texts
    // and additions have to be carried over by hand, as the assignment at the end replaces the old
    // block.
    OXADaten rekeyed(block.getName());
    for (int n = 1; n <= 9; ++n) {
        rekeyed.setText(n, block.getText(n));
    }
    for (const auto& text : block.getTexte()) {
        rekeyed.addText(text);
    }
    rekeyed.setZusatz(block.getZusatz());
    OXAMivoDaten mivo;
    mivo.setText1(block.getMivoDaten().getText1());
    mivo.setText2(block.getMivoDaten().getText2());
    for (const auto& entry : entriesOf(block)) {
        std::vector<int> indices = entry.id.getIndizes();
        std::string indexValue;
        for (const IndexContainer* container : containersOn(entry.id.getPfad(), containers)) {
            // Looked up with the value's original indices, not the partly renumbered ones, because
            // the block still holds its index fields under the old identifiers.
            const OXAIdentifier id = indexFieldId(*container, entry.id.getIndizes());
            indexValue = block.getWert(&id);
            const auto admissible = std::find(container->admissible.begin(), container->admissible.end(), indexValue);
            if (admissible != container->admissible.end() && container->leading > 0 && container->leading <= indices.size()) {
                // With 2020 and 2021 admissible, "/A/X" at {2, 1} moves to {1, 1} when "/A/Jahr"
                // at {2, 1} is 2020. The index field moves along, since the same container is on
                // its path.
                indices[container->leading - 1] = static_cast<int>(admissible - container->admissible.begin()) + 1;
            }
        }
        const OXAIdentifier id(entry.id.getPfad(), indices, usbOf(entry, indices, indexValue, metaFeld));
        // A value whose new identifier is taken is dropped together with its Mivo value. Mivo
        // values are read under the old identifier and stored under the new one.
        if (rekeyed.addWert(id, entry.value)) {
            const std::string mivoValue = block.getMivoDaten().getWert(&entry.id);
            if (!mivoValue.empty()) {
                mivo.setWert(id, mivoValue);
            }
        }
    }
    rekeyed.setMivoDaten(mivo);
    block = rekeyed;
}

} // namespace tovi::oxa2
