/*
 * Builds the configuration lists of three registration keys and finds the list for a key. Each
 * list starts from the same common pairs; two of them add full XML validation and size limits. A
 * list is created on first use, kept in a function-local static and handed out by reference, so
 * callers share one object that lasts until the program ends.
 */
#include "comp/plugins/checkRavlinBereitstellung/ConfigurationLists.h"

#include "comp/plugins/checkRavlinBereitstellung/RegistrationKeys.h"
#include "util/ToString.h"

namespace tovi::ravlinbereitstellung {

namespace {

// The pairs every list starts with, after "isBetaVersion".
oxa2::ConfigurationList commonPairs() {
    return {
        {"verfahren", "RavlinBereitstellung"},
        {"allowNonAuthenticatedTransmission", util::toString(false)},
        {"allowAuthenticatedTransmission", util::toString(true)},
        {"allowToviCheckXml", util::toString(true)},
        {"allowPrinting", util::toString(true)},
        {"validReceiver", "C"},
    };
}

oxa2::ConfigurationList withSizes(const char* maxCompressedSize, const char* maxInputSize) {
    // A fresh copy on each call, so appending the size pairs here does not reach the other lists.
    oxa2::ConfigurationList pairs = commonPairs();
    pairs.insert(pairs.end(), {
                                  {"validateXmlFull", util::toString(true)},
                                  {"maxCompressedSize", maxCompressedSize},
                                  {"maxInputSize", maxInputSize},
                              });
    return oxa2::makeConfigurationList(pairs);
}

} // namespace

const oxa2::ConfigurationList& configurationBescheidMitteilung() {
    // Sizes are byte counts written as decimal text; the input size is 90 percent of the
    // compressed size, as it is for configurationAntwort.
    static const oxa2::ConfigurationList list = withSizes("524288000", "471859200");  // 500 MiB, 450 MiB
    return list;
}

const oxa2::ConfigurationList& configurationAntwort() {
    static const oxa2::ConfigurationList list = withSizes("62914560", "56623104");  // 60 MiB, 54 MiB
    return list;
}

const oxa2::ConfigurationList& configurationKurzmitteilung() {
    // Has neither the size pairs nor validateXmlFull.
    static const oxa2::ConfigurationList list = oxa2::makeConfigurationList(commonPairs());
    return list;
}

const oxa2::ConfigurationList* configurationFor(const std::string& key) {
    struct KeyedList {
        const char* key;
        const oxa2::ConfigurationList& (*list)();
    };
    // Holds functions rather than lists, so a lookup builds only the list it returns.
    static constexpr KeyedList kLists[] = {
        {kKeyBescheidMitteilung, configurationBescheidMitteilung},
        {kKeyAntwort, configurationAntwort},
        {kKeyKurzmitteilung, configurationKurzmitteilung},
    };
    for (const KeyedList& entry : kLists) {
        if (key == entry.key) {
            return &entry.list();
        }
    }
    // Null means the key is unknown; callers must test for it before use.
    return nullptr;
}

} // namespace tovi::ravlinbereitstellung
