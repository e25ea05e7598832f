#include "ccb/sceneparts/CCBScenePartsListEtc.h"

#include "ccb/scene/etc/CCBSceneEtc.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const char* const kRowFile = "interface/sceneparts/CCBScenePartsButtonEtc.ccbi";
constexpr int kStagingServerMode = 1;

// The icon of the entry: the code input shows the last icon, the web pages the one before theirs.
int iconOf(int entry)
{
    if (entry <= 11) {
        return entry;
    }
    return entry == 12 ? 15 : entry - 1;
}

} // namespace

CCBScenePartsListEtc::~CCBScenePartsListEtc()
{
    m_delegate = nullptr;
    CC_SAFE_RELEASE(m_rows);
}

float CCBScenePartsListEtc::rowSpacing()
{
    return CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height == 480.f ? 64.f : 57.f;
}

CCBScenePartsButtonEtc* CCBScenePartsListEtc::getRow(int index) const
{
    return dynamic_cast<CCBScenePartsButtonEtc*>(getChildByTag(index));
}

void CCBScenePartsListEtc::contentMakeData()
{
    for (int i = 0; i < kEntryCount; ++i) {
        CCDictionary* entry = CCDictionary::create();
        entry->setObject(CCInteger::create(i), "index");
        entry->setObject(CCString::create(CCBSceneEtc::getEtcContentName(i)), "name");
        m_contentData->addObject(entry);
    }
}

void CCBScenePartsListEtc::reloadContentSize()
{
    m_buttonNum = getContentCount();
    m_scrollView = dynamic_cast<CCScrollView*>(getParent());
    setContentSize(CCSize(getContentSize().width, m_buttonNum * rowSpacing() + 8.f));
}

void CCBScenePartsListEtc::createAllCell()
{
    if (!m_rows) {
        m_rows = CCArray::create();
        m_rows->retain();
    }
    const bool limited = KvCommon::getServerMode() == kStagingServerMode || CCBSceneEtc::m_inviteDisable > 0;
    const float x = (m_scrollView ? m_scrollView->getContentSize().width : getContentSize().width) / 2;
    for (int i = 0; i < getContentCount(); ++i) {
        auto* row = dynamic_cast<CCBScenePartsButtonEtc*>(m_rows->objectAtIndex(i));
        if (!row) {
            row = dynamic_cast<CCBScenePartsButtonEtc*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kRowFile));
            if (!row) {
                continue;
            }
            row->setButtonIcon(iconOf(i));
            m_rows->addObject(row);
            addChild(row);
        }
        auto* entry = static_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        row->setVisible(true);
        row->setTag(i);
        row->setPosition(CCPoint(x, (m_buttonNum - i) * rowSpacing() - 25.f));
        row->setDelegate(this);
        row->setUserInfo(entry);
        row->setContentType(i);
        const bool disabled = limited && (i == kInviteEntry || i == kCodeInputEntry);
        if (CCLabelBMFont* name = row->getNameLabel()) {
            name->setString(disabled ? CCLocalizedString("CCBSCENEPARTSLISTETC_0", nullptr)
                                     : entry->stringForKey("name").c_str());
        }
        if (disabled && row->getControl()) {
            row->getControl()->setEnabled(false);
        }
    }
}

void CCBScenePartsListEtc::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    auto* entry = dynamic_cast<CCDictionary*>(data);
    if (CCBScenePartsButtonEtc* row = entry ? getRow(entry->intForKey("index")) : nullptr) {
        row->runAnimationsForSequenceNamed("SceneOut", 0.f);
    }
}

void CCBScenePartsListEtc::setMenuControlEnable(bool enabled)
{
    if (!m_rows) {
        return;
    }
    for (CCObject* object : *m_rows) {
        auto* row = static_cast<CCBScenePartsButtonEtc*>(object);
        if (row->getControl()) {
            row->getControl()->setEnabled(enabled);
        }
    }
}

void CCBScenePartsListEtc::pressedListButton(CCBScenePartsListButton* button)
{
    if (m_delegate) {
        m_delegate->pressedListButton(button);
    }
}
