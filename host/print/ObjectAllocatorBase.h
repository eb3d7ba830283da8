// Allocator of one print class: the object factory creates the class through it by name.
#pragma once

#include "host/print/BaseObject.h"
#include "host/print/Print2Api.h"

namespace tovi::print2 {

class TOVI_PRINT2_API ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase();
    // A new object; the caller takes it into a BaseIntrusivePtr.
    virtual BaseObject* create() = 0;
    // Prepares a newly created object; does nothing here.
    virtual void initInstance(BaseObject& object);
};

} // namespace tovi::print2
