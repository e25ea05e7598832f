#include "ccb/sceneparts/CCBScenePartsListViewAreaEnemy.h"

#include "ccb/scene/CCBSceneViewAreaEnemy.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

const char* const CCBScenePartsListViewAreaEnemy::kRowFile = "interface/sceneparts/CCBScenePartsButtonEtc.ccbi";

namespace {

const std::string* textField(const picojson::value& entry, const char* key)
{
    if (!entry.is<picojson::object>()) {
        return nullptr;
    }
    const picojson::object& object = entry.get<picojson::object>();
    auto found = object.find(key);
    return found != object.end() && found->second.is<std::string>() ? &found->second.get<std::string>() : nullptr;
}

} // namespace

void CCBScenePartsListViewAreaEnemy::contentMakeData()
{
    m_contentData->removeAllObjects();
    int index = 0;
    for (const auto& [key, entry] : CCBSceneViewAreaEnemy::m_viewAreaEnemy) {
        const std::string* title = textField(entry, "title");
        const std::string* subtitle = textField(entry, "subtitle");
        if (!title && !subtitle) {
            continue;
        }
        CCDictionary* record = CCDictionary::create();
        record->setObject(CCString::create(key), "id");
        record->setObject(CCString::create(title ? *title : *subtitle), "title");
        record->setObject(CCInteger::create(index++), "index");
        record->setObject(CCInteger::create(title ? 1 : 0), "islist");
        m_contentData->addObject(record);
    }
}

void CCBScenePartsListViewAreaEnemy::reloadContentSize()
{
    m_buttonNum = getContentCount();
    setContentSize(CCSize(getContentSize().width, kRowHeight * m_buttonNum + kRowHeight));
}

void CCBScenePartsListViewAreaEnemy::createAllCell()
{
    const int n = m_buttonNum;
    for (int tag = static_cast<int>(getChildrenCount()) - 1; tag >= n; --tag) {
        if (CCNode* surplus = getChildByTag(tag)) {
            surplus->removeFromParentAndCleanup(true);
        }
    }
    // The scroll view's own width (its content size is this list's).
    auto* view = dynamic_cast<CCScrollView*>(getParent());
    const float width = view ? view->getViewSize().width : getParent() ? getParent()->getContentSize().width : 0.f;
    for (int i = 0; i < n; ++i) {
        auto* record = dynamic_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        auto* row = dynamic_cast<CCBScenePartsButtonEtc*>(getChildByTag(i));
        const bool fresh = row == nullptr;
        if (fresh) {
            row = dynamic_cast<CCBScenePartsButtonEtc*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kRowFile));
            if (!row) {
                continue;
            }
        }
        row->setVisible(true);
        row->setTag(i);
        row->setPosition(CCPoint(width / 2, (n - i) * kRowHeight - 25.f));
        row->setDelegate(this);
        row->setUserInfo(record);
        if (CCLabelBMFont* name = row->getNameLabel()) {
            name->setFntFile("font/BF_UIMenu_L.fnt");
            name->setString(friendrows::textValue(record, "title").c_str());
        }
        if (fresh) {
            addChild(row);
        }
    }
}

void CCBScenePartsListViewAreaEnemy::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    auto* record = dynamic_cast<CCDictionary*>(data);
    auto* row = record ? dynamic_cast<CCBScenePartsListButton*>(getChildByTag(friendrows::intValue(record, "index")))
                       : nullptr;
    if (row) {
        row->runAnimationsForSequenceNamed("SceneIn", 0.f);
        row->setVisible(true);
    }
}

void CCBScenePartsListViewAreaEnemy::pressedListButton(CCBScenePartsListButton* row)
{
    if (m_delegate) {
        m_delegate->pressedListButton(row);
    }
}
