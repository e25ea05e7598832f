#include "common/ButtonControler.h"

std::map<const char*, int> ButtonControler::button_controler;
int ButtonControler::button_count = 0;

bool ButtonControler::restraint(const char* key)
{
    if (count() != 0) {
        return false;
    }
    insertKey(key);
    return true;
}

void ButtonControler::release(const char*)
{
    button_controler.clear();
}

void ButtonControler::insertKey(const char* key)
{
    button_controler[key] = button_count;
}

void ButtonControler::eraseKey(const char* key)
{
    button_controler.erase(key);
}

bool ButtonControler::findKey(const char* key)
{
    return button_controler.count(key) != 0;
}

int ButtonControler::count()
{
    return static_cast<int>(button_controler.size());
}
