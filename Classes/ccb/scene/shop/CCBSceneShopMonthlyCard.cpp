#include "ccb/scene/shop/CCBSceneShopMonthlyCard.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "engine/engine.h"

using namespace engine;

namespace {

const char* const kShopScene = "CCBSceneShop.ccbi";
constexpr int kShopMonthlyCardCaptionIcon = 117;
constexpr int kDialogZ = 1073741823;

} // namespace

CCBSceneShopMonthlyCard::~CCBSceneShopMonthlyCard()
{
    dropDialog(m_dialog);
    CC_SAFE_RELEASE(m_status);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneShopMonthlyCard::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneShopMonthlyCard::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneShopMonthlyCard::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopMonthlyCard::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneShopMonthlyCard::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (!m_status) {
        m_status = ConnectStatus::create();
        m_status->retain();
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneShopMonthlyCard::pressedFooterMenu));
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneShopMonthlyCard::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setTouchEnabled(true);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_201_0").c_str());
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kShopMonthlyCardCaptionIcon);
        _ccbCaption->setGuideVisible(true);
    }
    createConfirmDialog();
}

void CCBSceneShopMonthlyCard::newDialog()
{
    dropDialog(m_dialog);
    m_dialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_dialog->retain();
    m_dialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_dialog->setPosition(CCPoint(win.width / 2, win.height / 2));
}

void CCBSceneShopMonthlyCard::showDialog()
{
    addChild(m_dialog, kDialogZ);
    m_dialog->open();
}

void CCBSceneShopMonthlyCard::createConfirmDialog()
{
    newDialog();
    m_dialog->addItemTitleString(text("DIALOGITEMTEXT_300_0"), ccc3(255, 240, 0), "title");
    m_dialog->addItemString(DataTextFormat::format(text("DIALOGITEMTEXT_301_0"), {int64_t{kCardAmount}}), ccWHITE,
                            "info_1");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_128_0"), "buttonMonthlyCardCancel", kBlueButton},
                                       {text("DIALOGITEMTEXT_140_0"), "buttonMonthlyCardConfirm", kStrongButton}};
    m_dialog->addItemButtonGroupSetings(buttons, 2, "button");
    showDialog();
}

void CCBSceneShopMonthlyCard::createMonthlyCardDialog(const char* textKey, const char* buttonName)
{
    newDialog();
    m_dialog->addItemString(text(textKey), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    m_dialog->addItemButtonGroupSetings(buttons, 1, "button");
    showDialog();
}

void CCBSceneShopMonthlyCard::pressedDialogButtonName(const std::string& name)
{
    if (name == "buttonMonthlyCardConfirm") {
        if (m_status) {
            m_status->setFlag(true);
            m_status->setError(false);
            m_status->setResultCode(0);
        }
        dropDialog(m_dialog);
    } else if (name == "buttonMonthlyCardCancel") {
        playSE("se_00003");
        setSceneOut(kShopScene);
    } else if (name == "buttonMonthlyCardSuccess" || name == "http_errdig_ok") {
        playSE("se_00001");
        setSceneOut(kShopScene);
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneShopMonthlyCard::callbackFunc(int outcome)
{
    m_paymentOutcome = outcome;
    scheduleOnce(schedule_selector(CCBSceneShopMonthlyCard::processPaymentStep), 0.f);
}

void CCBSceneShopMonthlyCard::processPaymentStep(float) { processPayment(); }

void CCBSceneShopMonthlyCard::processPayment()
{
    switch (m_paymentOutcome) {
    case 1:
        if (!paymentTransactionCheck()) {
            createMonthlyCardDialog("DIALOGITEMTEXT_69_0", "buttonGemPurchaseError");
        }
        break;
    case 3: break;
    case 4: createMonthlyCardDialog("DIALOGITEMTEXT_69_0", "buttonGemPurchaseError"); break;
    case 6: createMonthlyCardDialog("DIALOGITEMTEXT_71_0", "buttonGemPurchaseTimeout"); break;
    case 8: createMonthlyCardDialog("DIALOGITEMTEXT_70_0", "buttonGemPurchaseInterruption"); break;
    default: return;
    }
    if (m_status) {
        m_status->setFlag(false);
    }
}

void CCBSceneShopMonthlyCard::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setKeypadEnabled(false);
    setSceneOut(kShopScene);
}

void CCBSceneShopMonthlyCard::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneShopMonthlyCard::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        setSceneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneShopMonthlyCard::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    const std::string next = file;
    const char* timeline = next == "CCBSceneQuest.ccbi" ? "SceneOutQuest" : next == kShopScene ? "SceneOutShop"
                                                                                               : "SceneOut";
    runTimeline(timeline);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneShopMonthlyCard::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOutShop") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneInShop", nullptr);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneIn" || timeline == "SceneInShop") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    }
}
