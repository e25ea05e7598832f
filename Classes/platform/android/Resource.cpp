#include "platform/android/Resource.h"

#include "platform/android/JavaShell.h"

shell::JObject Resource::getActivityContext()
{
    return JavaShell::callObject("Quorvath", "getActivity");
}

void Resource::getResourcePath(char*, const char*) {}
