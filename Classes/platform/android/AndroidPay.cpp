#include "platform/android/AndroidPay.h"

#include "engine/base/CCLog.h"
#include "shell/EntryPoints.h"

namespace {

const char* const kTag = "AndroidPay";

// The SDK's entries exist from the moment the library is loaded, as the exported functions do.
const bool s_registered = (AndroidPay::registerEntryPoints(), true);

} // namespace

AndroidPay::Receiver::~Receiver()
{
    AndroidPay::sharedinstance()->clearScene(this);
}

AndroidPay* AndroidPay::sharedinstance()
{
    static AndroidPay instance;
    return &instance;
}

bool AndroidPay::hasSlot(int tag)
{
    switch (tag) {
    case kTagBattle:
    case kTagShop:
    case kTagGachaRareWarrior:
    case kTagGachaBox:
    case kTagGachaDetail:
    case kTagShopExpansionBox:
    case kTagShopStaminaHeal:
    case kTagShopExpansionMap:
    case kTagQuestStart:
    case kTagGachaCampaign:
        return true;
    default:
        return false;
    }
}

bool AndroidPay::setScene(int tag, Receiver* scene)
{
    if (!hasSlot(tag)) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "no payment slot for tag %d", tag);
        return false;
    }
    m_slots[tag] = scene;
    return true;
}

AndroidPay::Receiver* AndroidPay::getScene(int tag) const
{
    return hasSlot(tag) ? m_slots[tag] : nullptr;
}

void AndroidPay::clearScene(Receiver* scene)
{
    if (!scene) {
        return;
    }
    for (int tag = 0; tag < kSlotCount; ++tag) {
        if (m_slots[tag] == scene) {
            m_slots[tag] = nullptr;
            if (tag == m_sceneTag) {
                m_sceneTag = -1;
            }
        }
    }
}

void AndroidPay::deliver(int result)
{
    Receiver* scene = getScene(m_sceneTag);
    if (scene) {
        scene->callbackFunc(result);
    } else if (result == kResultPaid) {
        // The publisher credits the game server itself, so the gems are not lost.
        engine::Log::writef(engine::LogLevel::Warn, kTag,
                            "payment of %d gems for tag %d reached no scene: the game server holds them, the next "
                            "load brings them",
                            m_gems, m_sceneTag);
    } else {
        engine::Log::writef(engine::LogLevel::Info, kTag, "payment failure for tag %d reached no scene: nothing bought",
                            m_sceneTag);
    }
}

void AndroidPay::onPayFinish(int gems)
{
    m_gems = gems;
    deliver(kResultPaid);
}

void AndroidPay::onPayFailed()
{
    deliver(kResultFailed);
}

void AndroidPay::registerEntryPoints()
{
    using shell::EntryPointTable;
    shell::EntryPoints::set(&EntryPointTable::MornetMobile_onPayFinished,
                            [](int gems) { sharedinstance()->onPayFinish(gems); });
    shell::EntryPoints::set(&EntryPointTable::MornetMobile_onPayFail, [] { sharedinstance()->onPayFailed(); });
}
