#include "ccb/scene/etc/CCBSceneEtcNameChange.h"

#include <clocale>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kEditBox = "edit_box";
const char* const kOk = "OK";
const char* const kErrorOk = "http_errdig_ok";
const char* const kHub = "CCBSceneEtc.ccbi";
constexpr int kFooterAnimation = 5;
constexpr int kEtcNameChangeCaptionIcon = 23;

} // namespace

CCBSceneEtcNameChange::~CCBSceneEtcNameChange()
{
    if (m_editDialog && m_editDialog->getDelegate() == this) {
        m_editDialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_editDialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneEtcNameChange::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneEtcNameChange::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneEtcNameChange::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcNameChange::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MENU_NAME");
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    std::setlocale(LC_CTYPE, "ja_JP.UTF-8");
    openEditDialog();
    m_editsAccepted = true;
    m_nextScene = kHub;
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcNameChange::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_57_0").c_str());
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kEtcNameChangeCaptionIcon);
    }
}

void CCBSceneEtcNameChange::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcNameChange::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    m_editsAccepted = enabled;
}

// ---- The edit dialog ----

void CCBSceneEtcNameChange::openEditDialog()
{
    if (!m_editDialog) {
        m_editDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
        m_editDialog->retain();
        m_editDialog->setDelegate(this);
        const CCSize window = CCDirector::sharedDirector()->getWinSize();
        m_editDialog->setPosition(CCPoint(window.width / 2, window.height / 2));
        m_editDialog->addItemTitleString(text("CCBSCENEETCNAMECHANGE_300_0"), "title");
        m_editDialog->addItemString("", "info_1");
        m_editDialog->addItemString(
            DataTextFormat::format(text("CCBSCENEETCNAMECHANGE_302_0"), {int64_t{kNameLength}}), "info_2");
        m_editDialog->addItemDefaultEditBox(CCSize(260, 32), kNameLength, m_name, kEditBox, true);
        DialogCustomBtnSeting button[] = {{kOk, kOk, kStrongButton}};
        m_editDialog->addItemButtonGroupSetings(button, 1, "button");
        addChild(m_editDialog);
        m_editDialog->setButtonEnable(kOk, !m_name.empty());
    }
    m_editDialog->open();
}

void CCBSceneEtcNameChange::setBoxText(const std::string& entered)
{
    auto* box = m_editDialog ? dynamic_cast<DialogItemEditBoxObj*>(m_editDialog->getObjFromitemId(kEditBox)) : nullptr;
    if (box) {
        box->setText(entered.c_str());
    }
    if (m_editDialog) {
        m_editDialog->setButtonEnable(kOk, !entered.empty());
    }
}

bool CCBSceneEtcNameChange::isOkEnabled() const
{
    return m_editDialog && m_editDialog->isButtonEnabled(kOk);
}

void CCBSceneEtcNameChange::editBoxItemReturn(const std::string& entered, const std::string& itemId)
{
    if (itemId != kEditBox) {
        return;
    }
    if (entered != m_name && m_editsAccepted) {
        m_name = entered;
        m_changed = true;
    }
    if (m_editDialog) {
        m_editDialog->setButtonEnable(kOk, !entered.empty());
    }
}

// ---- Sending ----

void CCBSceneEtcNameChange::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == kOk) {
        setTouchEnabled(false);
        playSE("se_00002");
        if (!m_changed) {
            setSeneOut(kHub);
            return;
        }
        setKeypadEnabled(false);
        if (m_name.find('=') != std::string::npos) {
            openNGWardErrorDialog();
            return;
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        picojson::object body;
        body["name"] = picojson::value(m_name);
        httpRequest("update/namechange", &body, this, callfuncND_selector(CCBSceneEtcNameChange::onHttpRequestCompleted));
        m_editsAccepted = false;
        if (m_editDialog) {
            m_editDialog->close();
        }
    } else if (name == kErrorOk) {
        playSE("se_00001");
        setTouchEnabled(true);
        setKeypadEnabled(true);
        if (!m_checkedName.empty()) {
            m_name = m_checkedName;
        }
        setBoxText(m_name);
        openEditDialog();
    }
}

void CCBSceneEtcNameChange::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_checkedName = getCheckedName(&reply);
        if (!m_checkedName.empty() && _ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    if (save->getPlayerData(&player)) {
        player.name = m_name;
        save->setPlayerData(&player);
    }
    m_changed = false;
    setSeneOut(kHub);
}

// ---- Leaving ----

void CCBSceneEtcNameChange::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file ? file : "";
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runTimeline(sceneOutTimeline(m_nextScene));
    if (m_editDialog) {
        m_editDialog->close();
        setBoxText("");
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneEtcNameChange::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    } else if ((timeline == "SceneOut" || timeline == "SceneOutQuest") && !m_nextScene.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBSceneEtcNameChange::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut(kHub);
}

void CCBSceneEtcNameChange::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}
