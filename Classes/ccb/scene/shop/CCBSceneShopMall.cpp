#include "ccb/scene/shop/CCBSceneShopMall.h"

#include <string>
#include <vector>

#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterShoppingItemData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {
constexpr int kCaptionIcon = 116;
}

CCBSceneShopMall::~CCBSceneShopMall()
{
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(m_items);
}

SEL_CCControlHandler CCBSceneShopMall::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopMall::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneShopMall::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    return false;
}

void CCBSceneShopMall::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneShopMall::pressedFooterMenu));
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneShopMall::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setTouchEnabled(true);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_200_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kCaptionIcon);
    }
    contentMakeData();
    createAllItems();
}

void CCBSceneShopMall::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneShopMall::contentMakeData()
{
    if (!m_items) {
        m_items = CCArray::create();
        m_items->retain();
    }
    m_items->removeAllObjects();
    std::vector<MasterShoppingItemData> items;
    KvMasterDataManager::sharedMasterDataManager()->getShoppingItems(items);
    int index = 0;
    for (const MasterShoppingItemData& item : items) {
        CCDictionary* dict = CCDictionary::create();
        dict->setObject(CCInteger::create(index++), "index");
        dict->setObject(CCString::create(""), "name");
        dict->setObject(CCInteger::create(item.id), "id");
        dict->setObject(CCInteger::create(item.price), "price");
        dict->setObject(CCString::create(item.uri), "uri");
        m_items->addObject(dict);
    }
}

void CCBSceneShopMall::createAllItems()
{
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    for (unsigned int i = 0; i < m_items->count(); ++i) {
        auto* button = dynamic_cast<CCBScenePartsButtonShopMallItem*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsButtonShopMallItem::kFile));
        if (!button) {
            continue;
        }
        const int index = static_cast<int>(i);
        button->setVisible(true);
        const int x = index % 2 == 0 ? w / 4 : w * 240 / 320;
        const int y = h - (h * 90 / 568) * (index / 2) - h * 200 / 568;
        button->setPosition(CCPoint(static_cast<float>(x), static_cast<float>(y)));
        auto* item = static_cast<CCDictionary*>(m_items->objectAtIndex(i));
        const auto* price = dynamic_cast<const CCInteger*>(item->objectForKey("price"));
        if (CCLabelBMFont* label = button->getProductPrice()) {
            label->setString(KvCommon::stringThousandsSeparator(price ? price->getValue() : 0).c_str());
        }
        button->setItemIcon(index);
        button->setItemName(index);
        button->setTag(index);
        if (button->getButton()) {
            button->getButton()->setTag(index);
        }
        button->setButtonDelegate(this);
        addChild(button);
    }
}

const char* CCBSceneShopMall::sceneOfIndex(int index)
{
    switch (index) {
    case 0: return "CCBSceneShopStaminaHeal.ccbi";
    case 1: return "CCBSceneShopExpansionBox.ccbi";
    case 2: return "CCBSceneShopExpansionMap.ccbi";
    default: return nullptr;
    }
}

void CCBSceneShopMall::pressedBuyItemButton(CCBScenePartsButtonShopMallItem* row)
{
    if (!row || m_leaving) {
        return;
    }
    const int index = row->getTag();
    if (const char* file = sceneOfIndex(index)) {
        playSE("se_00001");
        setSceneOut(file);
    } else if (index == 3) {
        playSE("se_00001");
    }
}

void CCBSceneShopMall::setSceneOut(const char* file)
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
    const char* timeline = shopflow::outTimeline(file, "CCBSceneShop.ccbi");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (CCBAnimationManager* timelines = getAnimationManager()) {
        timelines->runAnimationsForSequenceNamed(timeline);
    }
}

void CCBSceneShopMall::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (!shopflow::openAfterOut(timeline, m_nextSceneName) && (timeline == "SceneIn" || timeline == "SceneInShop") &&
        _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneShopMall::pressedCaptionBack(CCObject* sender) { pressedBack(sender, CCControlEventTouchUpInside); }

void CCBSceneShopMall::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setKeypadEnabled(false);
    setSceneOut("CCBSceneShop.ccbi");
}

void CCBSceneShopMall::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneShopMall::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}
