#include "host/lib/DefaultFactories.h"

#include "host/lib/FileSystemObject.h"
#include "host/lib/PublicKeyChecker.h"

namespace tovi::host {

using namespace plugin2::iface;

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
IFileSystemObject* makeFileSystemObject(IPluginContext*) { return new FileSystemObject; }
IPublicKeyChecker* makePublicKeyChecker(IPluginContext*) { return new PublicKeyChecker; }
IPluginLogger* makePluginLogger() { return &hostLogger(); }

template <unsigned int Id>
FactoryFunc untyped(typename FactoryType<Id>::Func factory) {
    return reinterpret_cast<FactoryFunc>(factory);
}

} // namespace

const std::map<unsigned int, FactoryFunc>& defaultFactories() {
    static const std::map<unsigned int, FactoryFunc> factories = {
        {kFactoryEinstellungen, untyped<kFactoryEinstellungen>(makeEinstellungen)},
        {kFactoryFileSystemObject, untyped<kFactoryFileSystemObject>(makeFileSystemObject)},
        {kFactoryPublicKeyChecker, untyped<kFactoryPublicKeyChecker>(makePublicKeyChecker)},
        {kFactoryPluginLogger, untyped<kFactoryPluginLogger>(makePluginLogger)},
    };
    return factories;
}

const std::map<unsigned int, FactoryFunc>& nullFactories() {
    static const std::map<unsigned int, FactoryFunc> factories = {
        {kFactoryEinstellungen, untyped<kFactoryEinstellungen>([](IPluginContext*) -> IEinstellungen* { return nullptr; })},
        {kFactoryFileSystemObject,
         untyped<kFactoryFileSystemObject>([](IPluginContext*) -> IFileSystemObject* { return nullptr; })},
        {kFactoryPublicKeyChecker,
         untyped<kFactoryPublicKeyChecker>([](IPluginContext*) -> IPublicKeyChecker* { return nullptr; })},
        {kFactoryPluginLogger, untyped<kFactoryPluginLogger>([]() -> IPluginLogger* { return nullptr; })},
    };
    return factories;
}

} // namespace tovi::host
