#include "platform/android/KvMailViewDelegater.h"

#include "platform/android/KvMailView.h"

KvMailViewDelegater::~KvMailViewDelegater()
{
    KvMailView::unregisterDelegater(this);
}
