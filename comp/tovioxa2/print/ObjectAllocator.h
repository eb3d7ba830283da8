// The allocator of one print class: creates a new, empty object of the class; carries no state.
#pragma once

#include "host/print/ObjectAllocatorBase.h"

namespace tovi::oxa2 {

template <class T>
class ObjectAllocator : public print2::ObjectAllocatorBase {
public:
    print2::BaseObject* create() override { return new T; }
};

} // namespace tovi::oxa2
