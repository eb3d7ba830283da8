// Print classes by name: the print operation registers an allocator per class, the print engine
// creates what the template names.
#pragma once

#include "host/print/BaseIntrusivePtr.h"
#include "host/print/ObjectAllocatorBase.h"
#include "host/print/Print2Api.h"

#include <map>
#include <memory>
#include <string>

namespace tovi::print2 {

class TOVI_PRINT2_API ObjectFactory {
public:
    ObjectFactory();
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    virtual ~ObjectFactory();

    // Keeps the allocator; a second registration of a name replaces the first.
    void registerAllocator(const std::string& className, std::unique_ptr<ObjectAllocatorBase> allocator);
    bool isRegistered(const std::string& className) const;
    // A new, initialised object of the class; empty when the name is not registered.
    BaseIntrusivePtr<BaseObject> create(const std::string& className) const;

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators;
};

} // namespace tovi::print2
