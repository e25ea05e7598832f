#include "ccb/scene/CCBScenePaymentLayer.h"

#include <string>

#include "ccb/scene/shop/ShopGemPayment.h"
#include "common/PaymentManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/pdkt.h"

using namespace engine;

void CCBScenePaymentLayer::startPublisherPayment()
{
    // One payment at a time: the scene moves on once the last one's balance is stored, which
    // would leave the outcome of a payment started before that to no one.
    if (m_balanceAsked) {
        return;
    }
    AndroidPay* pay = AndroidPay::sharedinstance();
    pay->setScene(m_paymentTag, this);
    pay->setSceneTag(m_paymentTag);
    pdkt::pay();
}

void CCBScenePaymentLayer::callbackFunc(int result)
{
    m_paymentResult = result;
    scheduleOnce(schedule_selector(CCBScenePaymentLayer::processPayment), 0.f);
}

void CCBScenePaymentLayer::processPayment(float)
{
    if (m_paymentResult == AndroidPay::kResultPaid && paymentTransactionCheck()) {
        PaymentManager* payment = PaymentManager::create();
        picojson::object body;
        payment->createGetBalancePostData(body);
        body["addcoin"] = picojson::value(static_cast<double>(AndroidPay::sharedinstance()->getGems()));
        m_balanceAsked = httpRequest("alliance/zep_balance/get_zep_balance_android", &body, this,
                                     callfuncND_selector(CCBScenePaymentLayer::onBalanceCompleted)) == 1;
    } else if (m_paymentResult == AndroidPay::kResultPaid || m_paymentResult == AndroidPay::kResultFailed) {
        openPaymentErrorDialog();
    }
}

void CCBScenePaymentLayer::onBalanceCompleted(CCNode*, void* response)
{
    m_balanceAsked = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    shopgems::storeBalance(reply, player);
    save->setPlayerData(&player);
    if (reply.isFirstPayment()) {
        pdkt::recordEvent("stage of 1st purchase", std::to_string(player.rank).c_str());
    }
    paymentCompleted();
}
