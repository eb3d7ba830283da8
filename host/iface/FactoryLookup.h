// The host's factory lookup: getFactoryFuncById(id) returns the factory registered under `id`, or null.
//
//   auto factory = getFactory<kFactoryEinstellungen>();   // IEinstellungen* (*)(IPluginContext*)
//   IEinstellungen* settings = factory ? factory(context) : nullptr;
#pragma once

#include "host/iface/HostApi.h"

namespace tovi::plugin2::iface {

class IEinstellungen;
class IFileSystemObject;
class IPluginContext;
class IPluginLogger;
class IPublicKeyChecker;

enum FactoryId : unsigned int {
    kFactoryEinstellungen = 1,
    kFactoryFileSystemObject = 3,
    kFactoryPublicKeyChecker = 6,
    kFactoryPluginLogger = 8,
};

// The untyped form in which the host hands out every factory; cast to the type of its id before calling.
using FactoryFunc = void (*)();

using EinstellungenFactory = IEinstellungen* (*)(IPluginContext*);        // host keeps ownership
using FileSystemObjectFactory = IFileSystemObject* (*)(IPluginContext*);  // caller deletes
using PublicKeyCheckerFactory = IPublicKeyChecker* (*)(IPluginContext*);  // caller deletes
using PluginLoggerFactory = IPluginLogger* (*)();                         // host keeps ownership

template <unsigned int Id>
struct FactoryType;
template <>
struct FactoryType<kFactoryEinstellungen> { using Func = EinstellungenFactory; };
template <>
struct FactoryType<kFactoryFileSystemObject> { using Func = FileSystemObjectFactory; };
template <>
struct FactoryType<kFactoryPublicKeyChecker> { using Func = PublicKeyCheckerFactory; };
template <>
struct FactoryType<kFactoryPluginLogger> { using Func = PluginLoggerFactory; };

// Null when the host offers no factory under `id`.
TOVI_HOST_API FactoryFunc getFactoryFuncById(unsigned int id);

// The factory of `Id` with its own type; null when the host offers none.
template <unsigned int Id>
typename FactoryType<Id>::Func getFactory() {
    return reinterpret_cast<typename FactoryType<Id>::Func>(getFactoryFuncById(Id));
}

// The host logger, or null when the host offers none.
inline IPluginLogger* getPluginLogger() {
    PluginLoggerFactory factory = getFactory<kFactoryPluginLogger>();
    return factory ? factory() : nullptr;
}

} // namespace tovi::plugin2::iface
