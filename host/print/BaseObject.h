// Root of every print object: a virtual destructor, a dump to a stream and a plain (not atomic)
// reference count that BaseIntrusivePtr drives. Print objects live on the print engine's thread only.
#pragma once

#include "host/print/Print2Api.h"

#include <ostream>

namespace tovi::print2 {

class TOVI_PRINT2_API BaseObject {
public:
    BaseObject() = default;
    // A copy is a new object: it starts without references.
    BaseObject(const BaseObject&) noexcept {}
    BaseObject& operator=(const BaseObject&) noexcept { return *this; }
    virtual ~BaseObject();

    // Writes a one-line description of the object.
    virtual void dump(std::ostream& out) const;

    void addReference() const noexcept { ++references; }
    // Drops one reference and deletes the object when none is left.
    void releaseReference() const noexcept;
    int referenceCount() const noexcept { return references; }

private:
    mutable int references = 0;
};

} // namespace tovi::print2
