// Intrusive pointer over BaseObject's reference count: a copy adds a reference, the release of the
// last one deletes the object.
//
//   BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap);   // count 1
//   auto same = map;                                              // count 2
#pragma once

#include "host/print/BaseObject.h"

#include <utility>

namespace tovi::print2 {

template <class T>
class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() noexcept = default;
    explicit BaseIntrusivePtr(T* object) noexcept : object(object) { acquire(); }
    BaseIntrusivePtr(const BaseIntrusivePtr& other) noexcept : object(other.object) { acquire(); }
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    BaseIntrusivePtr(const BaseIntrusivePtr<U>& other) noexcept : object(other.get()) { acquire(); }
    ~BaseIntrusivePtr() { release(); }

    BaseIntrusivePtr& operator=(BaseIntrusivePtr other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    void reset(T* replacement = nullptr) noexcept { *this = BaseIntrusivePtr(replacement); }

    T* get() const noexcept { return object; }
    T* operator->() const noexcept { return object; }
    T& operator*() const noexcept { return *object; }
    explicit operator bool() const noexcept { return object != nullptr; }

private:
    void acquire() const noexcept
    {
        if (object) {
            object->addReference();
        }
    }
    void release() noexcept
    {
        if (object) {
            std::exchange(object, nullptr)->releaseReference();
        }
    }

    T* object = nullptr;
};

// The object as a U, or an empty pointer when it is none.
template <class U, class T>
BaseIntrusivePtr<U> dynamicPointerCast(const BaseIntrusivePtr<T>& pointer) noexcept
{
    return BaseIntrusivePtr<U>(dynamic_cast<U*>(pointer.get()));
}

} // namespace tovi::print2
