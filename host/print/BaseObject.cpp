/*
 * Deletes reference-counted objects and writes their default description.
 */
#include "host/print/BaseObject.h"

#include <typeinfo>

namespace tovi::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& out) const
{
    out << typeid(*this).name() << " (references: " << references << ")";
}

void BaseObject::releaseReference() const noexcept
{
    // From 1 the count drops to 0; no member may be touched after the delete.
    if (--references == 0) {
        delete this;
    }
}

} // namespace tovi::print2
