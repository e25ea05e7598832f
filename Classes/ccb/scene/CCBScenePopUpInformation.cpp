#include "ccb/scene/CCBScenePopUpInformation.h"

#include <cstdio>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "data/BadgeData.h"

using namespace engine;

int CCBScenePopUpInformation::m_nNewMailCount = 0;
int CCBScenePopUpInformation::m_nFriendMailCount = 0;
int CCBScenePopUpInformation::m_nFriendCount = 0;
int CCBScenePopUpInformation::m_nOtherCount = 0;
int CCBScenePopUpInformation::m_nGetFriendPoint = 0;
int CCBScenePopUpInformation::m_nFriendPoint = 0;
std::string CCBScenePopUpInformation::m_attentionTitle;
std::string CCBScenePopUpInformation::m_attentionText;

namespace {

std::string formatted(const char* key, int value) { return KvMacro::countStr(key, value); }

const CCSize kHelpBox(160, 15);

} // namespace

void CCBScenePopUpInformation::parseGetNewCount(const picojson::object& counts, int localNew)
{
    m_nFriendMailCount = JsonRead::num(counts, "newfriend_count");
    m_nNewMailCount = localNew + JsonRead::num(counts, "newmail_count");
    BadgeData::setNewFriendsCount(m_nFriendMailCount);
    BadgeData::setNewMailCount(m_nNewMailCount);
}

void CCBScenePopUpInformation::parseHelpCount(const picojson::object& counts)
{
    m_nFriendCount = JsonRead::num(counts, "friend");
    m_nOtherCount = JsonRead::num(counts, "other");
    m_nGetFriendPoint = JsonRead::num(counts, "getpt");
    m_nFriendPoint = JsonRead::num(counts, "friendpt");
}

void CCBScenePopUpInformation::parseAttention(const picojson::object& attention)
{
    m_attentionTitle = JsonRead::str(attention, "title");
    m_attentionText = JsonRead::str(attention, "text");
}

// ---- Scene ----

CCBScenePopUpInformation::~CCBScenePopUpInformation()
{
    CC_SAFE_RELEASE(m_helpCountDialog);
    CC_SAFE_RELEASE(m_mailCountDialog);
    CC_SAFE_RELEASE(m_attentionDialog);
}

void CCBScenePopUpInformation::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    setAnimationManager(getUserObject(), this);
}

void CCBScenePopUpInformation::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        if (checkAttentionUpdate()) {
            if (!m_helpCountDialog || !m_helpCountDialog->isOpen()) {
                openAttentionDialog();
            }
        } else if (checkMailUpdate()) {
            openMailCountDialog();
        }
    } else if (timeline == "SceneOut") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabledForButton(true);
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBScenePopUpInformation::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "ok") {
        return;
    }
    playSE("se_00001");
    if (DialogObj* dialog = dialogOfMode(m_dialogMode)) {
        dialog->close();
    }
}

void CCBScenePopUpInformation::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (!dialog || (dialog != m_helpCountDialog && dialog != m_mailCountDialog && dialog != m_attentionDialog)) {
        return;
    }
    if (m_dialogMode == kModeAttention && checkMailUpdate()) {
        openMailCountDialog();
    } else {
        changeScene();
    }
}

DialogObj* CCBScenePopUpInformation::dialogOfMode(int mode) const
{
    switch (mode) {
    case kModeHelpCount: return m_helpCountDialog;
    case kModeMailCount: return m_mailCountDialog;
    case kModeAttention: return m_attentionDialog;
    default: return nullptr;
    }
}

bool CCBScenePopUpInformation::prepareDialog(DialogObj*& slot, int mode)
{
    m_dialogMode = mode;
    if (slot) {
        slot->setDelegate(this);
        return false;
    }
    newBaseDialog(slot);
    return true;
}

void CCBScenePopUpInformation::openAttentionDialog()
{
    if (prepareDialog(m_attentionDialog, kModeAttention)) {
        m_attentionDialog->addItemTitleString(m_attentionTitle, "title");
        m_attentionDialog->addItemString(m_attentionText, "info_1");
        DialogCustomBtnSeting button[] = {{"OK", "ok", kStrongButton}};
        m_attentionDialog->addItemButtonGroupSetings(button, 1, "button");
        m_attentionTitle.clear();
        m_attentionText.clear();
    }
    m_attentionDialog->open();
}

void CCBScenePopUpInformation::openMailCountDialog()
{
    if (prepareDialog(m_mailCountDialog, kModeMailCount)) {
        m_mailCountDialog->addItemTitleString(text("CCBSCENEPOPUPINFORMATION_243_0"), "title");
        m_mailCountDialog->addItemString(formatted("CCBSCENEPOPUPINFORMATION_245_0", m_nNewMailCount), "info_1");
        DialogCustomBtnSeting button[] = {{"OK", "ok", kStrongButton}};
        m_mailCountDialog->addItemButtonGroupSetings(button, 1, "button");
    }
    m_mailCountDialog->open();
}

void CCBScenePopUpInformation::openHelpCountDialog()
{
    if (prepareDialog(m_helpCountDialog, kModeHelpCount)) {
        DialogObj* dialog = m_helpCountDialog;
        dialog->addItemTitleString(text("CCBSCENEPOPUPINFORMATION_197_0"), ccc3(255, 255, 0), "title");
        dialog->addItemStringBox(KvMacro::countStr("CCBSCENEPOPUPINFORMATION_199_0", m_nFriendCount), kHelpBox,
                                 "info_1");
        dialog->addItemStringBox(KvMacro::countStr("CCBSCENEPOPUPINFORMATION_201_0", m_nOtherCount), kHelpBox,
                                 "info_2");
        dialog->addItemStringBox(text("CCBSCENEPOPUPINFORMATION_204_0"), kHelpBox, "info_3");
        dialog->addItemStringBox(formatted("DIALOGITEMTEXT_108_0", m_nGetFriendPoint), kHelpBox, "info_4");
        dialog->addItemStringBox(formatted("DIALOGITEMTEXT_115_0", m_nFriendPoint), kHelpBox, "info_5");
        dialog->addItemStringBox("", kHelpBox, "info_6");
        DialogCustomBtnSeting button[] = {{"OK", "ok", kStrongButton}};
        dialog->addItemButtonGroupSetings(button, 1, "button");
    }
    m_helpCountDialog->open();
    const CCSize frame = m_helpCountDialog->getFrameSize();
    m_helpCountDialog->setFrameSize(CCSize(frame.width + 40.f, frame.height));
}

void CCBScenePopUpInformation::changeScene()
{
    m_nextSceneName = checkMailUpdate() ? "CCBSceneFriendsMailbox.ccbi" : "CCBSceneMyPage.ccbi";
    runTimeline("SceneOut");
    setTouchEnabled(false);
}
