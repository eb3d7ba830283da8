/*
 * Builds two constant tables from factory id to factory function: one whose factories hand out
 * working objects and one whose factories return null. Each function loses its type on the way in
 * through toFactoryFunc, so whoever fetches one must cast it back to the type belonging to its id
 * before calling it.
 */
#include "host/lib/DefaultFactories.h"

#include "host/lib/FactoryTable.h"
#include "host/lib/FileSystemObject.h"
#include "host/lib/PublicKeyChecker.h"

namespace tovi::host {

using namespace plugin2::iface;

// Built on the first call and shared from then on, so a setting changed through this reference is
// seen by everyone holding the factory's pointer.
Einstellungen& hostEinstellungen() {
    static Einstellungen einstellungen;
    return einstellungen;
}

RecordingLogger& hostLogger() {
    static RecordingLogger logger;
    return logger;
}

namespace {

IEinstellungen* makeEinstellungen(IPluginContext*) { return &hostEinstellungen(); }
// A new object per call, which the caller deletes; the settings and logger factories return
// pointers to static objects that must never be deleted.
IFileSystemObject* makeFileSystemObject(IPluginContext*) { return new FileSystemObject; }
IPublicKeyChecker* makePublicKeyChecker(IPluginContext*) { return new PublicKeyChecker; }
IPluginLogger* makePluginLogger() { return &hostLogger(); }

} // namespace

const std::map<unsigned int, FactoryFunc>& defaultFactories() {
    static const std::map<unsigned int, FactoryFunc> factories = {
        {kFactoryEinstellungen, toFactoryFunc<kFactoryEinstellungen>(makeEinstellungen)},
        {kFactoryFileSystemObject, toFactoryFunc<kFactoryFileSystemObject>(makeFileSystemObject)},
        {kFactoryPublicKeyChecker, toFactoryFunc<kFactoryPublicKeyChecker>(makePublicKeyChecker)},
        {kFactoryPluginLogger, toFactoryFunc<kFactoryPluginLogger>(makePluginLogger)},
    };
    return factories;
}

// The lambdas capture nothing, which lets them convert to plain function pointers.
const std::map<unsigned int, FactoryFunc>& nullFactories() {
    static const std::map<unsigned int, FactoryFunc> factories = {
        {kFactoryEinstellungen,
         toFactoryFunc<kFactoryEinstellungen>([](IPluginContext*) -> IEinstellungen* { return nullptr; })},
        {kFactoryFileSystemObject,
         toFactoryFunc<kFactoryFileSystemObject>([](IPluginContext*) -> IFileSystemObject* { return nullptr; })},
        {kFactoryPublicKeyChecker,
         toFactoryFunc<kFactoryPublicKeyChecker>([](IPluginContext*) -> IPublicKeyChecker* { return nullptr; })},
        {kFactoryPluginLogger, toFactoryFunc<kFactoryPluginLogger>([]() -> IPluginLogger* { return nullptr; })},
    };
    return factories;
}

} // namespace tovi::host
