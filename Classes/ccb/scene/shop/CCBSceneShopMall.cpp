#include "ccb/scene/shop/CCBSceneShopMall.h"

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneManager.h"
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
constexpr int kShopMallCaptionIcon = 116;
}

CCBSceneShopMall::CCBSceneShopMall() : ShopPageFrame("CCBSceneShop.ccbi") {}

CCBSceneShopMall::~CCBSceneShopMall()
{
    CC_SAFE_RELEASE(m_items);
}

void CCBSceneShopMall::onEnter()
{
    CCBSceneLayer::onEnter();
    enterFrame(nullptr, "CCBSCENEPARTSCAPTION_200_0", kShopMallCaptionIcon);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(true);
    }
    contentMakeData();
    createAllItems();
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
