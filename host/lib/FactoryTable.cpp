/*
 * Holds the process-wide table behind getFactoryFuncById, which starts as a copy of the default
 * factories, so changes never reach the defaults themselves. Every access locks the table's mutex.
 */
#include "host/lib/FactoryTable.h"

#include "host/lib/DefaultFactories.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace tovi::host {

using plugin2::iface::FactoryFunc;

namespace {

struct Table {
    std::mutex mutex;
    std::map<unsigned int, FactoryFunc> factories = defaultFactories();
};

Table& table() {
    static Table instance;
    return instance;
}

} // namespace

void setFactory(unsigned int id, FactoryFunc factory) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.factories[id] = factory;
}

void removeFactory(unsigned int id) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.factories.erase(id);
}

void setNullFactory(unsigned int id) {
    const auto& nulls = nullFactories();
    auto it = nulls.find(id);
    if (it == nulls.end()) {
        throw std::invalid_argument("no factory type known for id " + std::to_string(id));
    }
    // No lock is held at this point because setFactory takes it.
    setFactory(id, it->second);
}

void restoreDefaultFactories() {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.factories = defaultFactories();
}

} // namespace tovi::host

namespace tovi::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned int id) {
    host::Table& t = host::table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.factories.find(id);
    // Null here means that no factory is registered; a null factory is still a callable function
    // that returns null. The lock covers the lookup only, so the factory runs outside it.
    return it == t.factories.end() ? nullptr : it->second;
}

} // namespace tovi::plugin2::iface
