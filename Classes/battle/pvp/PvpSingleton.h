#pragma once
// The lifetime shared by the PvP state singletons: made on request, read while it lives,
// dropped when a screen leaves the PvP menus.

#include <memory>

template <class T>
class PvpSingleton {
public:
    // Null until createInstance.
    static T* getInstance() { return slot().get(); }
    // Makes the singleton unless it exists; returns it.
    static T* createInstance()
    {
        if (!slot()) {
            slot().reset(new T());
        }
        return slot().get();
    }
    // Deletes the singleton if it exists.
    static void deleteInstance() { slot().reset(); }

    virtual ~PvpSingleton() = default;

protected:
    PvpSingleton() = default;

private:
    static std::unique_ptr<T>& slot()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
