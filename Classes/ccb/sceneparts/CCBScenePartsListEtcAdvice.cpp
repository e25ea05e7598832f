#include "ccb/sceneparts/CCBScenePartsListEtcAdvice.h"

#include <vector>

#include "ccb/scene/etc/CCBSceneEtcAdvice.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const char* const kRowFile = "interface/sceneparts/CCBScenePartsButtonEtc.ccbi";
constexpr float kRowHeight = 60.f;
constexpr float kNameWidth = 168.f;

} // namespace

CCBScenePartsButtonEtc* CCBScenePartsListEtcAdvice::getRow(int index) const
{
    return dynamic_cast<CCBScenePartsButtonEtc*>(getChildByTag(index));
}

void CCBScenePartsListEtcAdvice::contentMakeData()
{
    m_contentData->removeAllObjects();
    int index = 0;
    for (const auto& [key, fields] : CCBSceneEtcAdvice::m_advices) {
        auto title = fields.find("title");
        auto subtitle = fields.find("subtitle");
        const bool isList = title != fields.end();
        if (!isList && subtitle == fields.end()) {
            continue;
        }
        CCDictionary* entry = CCDictionary::create();
        entry->setObject(CCString::create(key), "id");
        entry->setObject(CCString::create(isList ? title->second : subtitle->second), "title");
        entry->setObject(CCInteger::create(index++), "index");
        entry->setObject(CCInteger::create(isList ? 1 : 0), "islist");
        m_contentData->addObject(entry);
    }
}

void CCBScenePartsListEtcAdvice::reloadContentSize()
{
    m_buttonNum = getContentCount();
    setContentSize(CCSize(getContentSize().width, m_buttonNum * kRowHeight + 10.f));
}

void CCBScenePartsListEtcAdvice::createAllCell()
{
    const int had = static_cast<int>(getChildrenCount());
    for (int tag = had - 1; tag >= m_buttonNum; --tag) {
        if (CCNode* surplus = getChildByTag(tag)) {
            surplus->removeFromParentAndCleanup(true);
        }
    }
    const float x = (m_scrollView ? m_scrollView->getContentSize().width : getContentSize().width) / 2;
    for (int j = 0; j < m_buttonNum; ++j) {
        CCBScenePartsButtonEtc* row = j < had ? getRow(j) : nullptr;
        const bool fresh = !row;
        if (fresh) {
            row = dynamic_cast<CCBScenePartsButtonEtc*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kRowFile));
            if (!row) {
                continue;
            }
            if (m_scrollView && row->getControl()) {
                row->getControl()->setTouchPriority(m_scrollView->getTouchPriority() + 1);
            }
        }
        auto* entry = static_cast<CCDictionary*>(m_contentData->objectAtIndex(j));
        row->setVisible(true);
        row->setTag(j);
        row->setPosition(CCPoint(x, (m_buttonNum - j) * kRowHeight - 25.f));
        row->setDelegate(this);
        row->setUserInfo(entry);
        if (CCLabelBMFont* name = row->getNameLabel()) {
            name->setString(entry->stringForKey("title").c_str());
            const float width = name->getContentSize().width;
            name->setPosition(CCPoint(width > kNameWidth ? (width - kNameWidth) * 0.5f - 10.f : -5.f, 0.f));
        }
        if (fresh) {
            addChild(row);
        }
    }
}

void CCBScenePartsListEtcAdvice::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    auto* entry = dynamic_cast<CCDictionary*>(data);
    if (CCBScenePartsButtonEtc* row = entry ? getRow(entry->intForKey("index")) : nullptr) {
        row->runAnimationsForSequenceNamed("SceneIn", 0.f);
        row->setVisible(true);
    }
}

void CCBScenePartsListEtcAdvice::setAllButtonIconVisible(bool visible)
{
    if (!getChildren()) {
        return;
    }
    for (CCObject* child : *getChildren()) {
        auto* row = dynamic_cast<CCBScenePartsButtonEtc*>(child);
        if (row && row->getIcons()) {
            row->getIcons()->setVisible(visible);
        }
    }
}

void CCBScenePartsListEtcAdvice::pressedListButton(CCBScenePartsListButton* button)
{
    if (m_delegate) {
        m_delegate->pressedListButton(button);
    }
}
