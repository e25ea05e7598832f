#pragma once
// dynamic_cast for hot paths. Where a cast leads depends only on the object's most-derived
// type, so the outcome (the pointer's offset, or no such kind) is remembered per type: a few
// comparisons instead of a walk of the class hierarchy, which costs most when the cast fails.

#include <cstddef>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* kindCast(From* object)
{
    if (!object) {
        return nullptr;
    }
    struct Outcome {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool found = false;
    };
    constexpr int kRemembered = 16;
    thread_local Outcome outcomes[kRemembered];
    thread_local int next = 0;
    const std::type_info* type = &typeid(*object);
    for (const Outcome& o : outcomes) {
        if (o.type == type) {
            return o.found ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + o.offset) : nullptr;
        }
    }
    T* cast = dynamic_cast<T*>(object);
    Outcome& o = outcomes[next];
    next = (next + 1) % kRemembered;
    o.type = type;
    o.found = cast != nullptr;
    o.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : 0;
    return cast;
}

} // namespace engine
