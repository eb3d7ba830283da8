/*
 * Creates print objects by class name: create finds the registered allocator, lets it build the
 * object and then runs initInstance on it.
 */
#include "host/print/ObjectFactory.h"

#include <utility>

namespace tovi::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

void ObjectAllocatorBase::initInstance(BaseObject&) {}

ObjectFactory::ObjectFactory() = default;

ObjectFactory::~ObjectFactory() = default;

void ObjectFactory::registerAllocator(const std::string& className, std::unique_ptr<ObjectAllocatorBase> allocator)
{
    allocators[className] = std::move(allocator);
}

bool ObjectFactory::isRegistered(const std::string& className) const
{
    return allocators.count(className) != 0;
}

BaseIntrusivePtr<BaseObject> ObjectFactory::create(const std::string& className) const
{
    const auto found = allocators.find(className);
    // A name registered with a null allocator gives an empty pointer, although isRegistered is
    // true for it.
    if (found == allocators.end() || !found->second) {
        return {};
    }
    // The reference is taken before initInstance, so a temporary pointer made there cannot bring
    // the count to 0 and delete the object.
    BaseIntrusivePtr<BaseObject> object(found->second->create());
    if (object) {
        found->second->initInstance(*object);
    }
    return object;
}

} // namespace tovi::print2
