#pragma once
// The factory shape of the engine's create functions: construct, run the given init, and
// autorelease; a failed init destroys the object and yields null.

namespace engine {

template <class T, class Init>
T* initAndAutorelease(Init&& init)
{
    T* object = new T();
    if (init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine
