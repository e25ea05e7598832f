#include "platform/android/ActivityIndicator.h"

#include "platform/android/JavaShell.h"

void ActivityIndicator::startAnimating()
{
    JavaShell::callVoid("ProgressDialogUtil", "startAnimating");
}

void ActivityIndicator::stopAnimating()
{
    JavaShell::callVoid("ProgressDialogUtil", "stopAnimating");
}

void ActivityIndicator::setPosition(float, float) {}
