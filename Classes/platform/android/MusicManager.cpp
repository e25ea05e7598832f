#include "platform/android/MusicManager.h"

#include "platform/android/JavaShell.h"

bool MusicManager::isMusicActive()
{
    return JavaShell::callBool("MusicManager", "isMusicActive");
}
