#include "ccb/sceneparts/CCBScenePartsFooter.h"

#include "engine/base/CCLog.h"
#include "engine/core/CCNotificationCenter.h"

using namespace engine;

namespace {
const char* const kFooterNotification = "pressedFooterMenu";
}

CCBScenePartsFooter::~CCBScenePartsFooter()
{
    if (m_observer) {
        Log::writef(LogLevel::Error, "footer", "observer still registered in ~CCBScenePartsFooter");
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(m_observer, kFooterNotification);
    }
}

void CCBScenePartsFooter::registerObserver(CCObject* observer, SEL_CallFuncO callback)
{
    if (m_observer || !observer) {
        return;
    }
    CCNotificationCenter::sharedNotificationCenter()->addObserver(observer, callback, kFooterNotification, nullptr);
    m_observer = observer;
}

void CCBScenePartsFooter::unregisterObserver(CCObject* observer)
{
    if (!m_observer || observer != m_observer) {
        return;
    }
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(m_observer, kFooterNotification);
    m_observer = nullptr;
}
