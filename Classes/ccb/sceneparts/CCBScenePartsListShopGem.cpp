#include "ccb/sceneparts/CCBScenePartsListShopGem.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopGem.h"
#include "common/PaymentManager.h"
#include "common/QuorvathCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterProductData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/IconPictures.h"

using namespace engine;

const float CCBScenePartsListShopGem::kRowHeight = 70.f;

namespace {

int intOf(CCDictionary* dict, const char* key)
{
    const auto* value = dynamic_cast<const CCInteger*>(dict->objectForKey(key));
    return value ? value->getValue() : 0;
}

bool isEnabledRow(CCBScenePartsListButton* row)
{
    CCDictionary* info = row ? row->getUserInfo() : nullptr;
    const auto* enable = info ? dynamic_cast<const CCBool*>(info->objectForKey("enable")) : nullptr;
    return enable && enable->getValue();
}

void setLabel(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

} // namespace

void CCBScenePartsListShopGem::setTouchEnabled(bool enabled)
{
    CCBScenePartslListContainer::setTouchEnabled(enabled);
    for (unsigned int i = 0; i < getChildrenCount(); ++i) {
        auto* row = dynamic_cast<CCBScenePartsButtonShopGem*>(getChildren()->objectAtIndex(i));
        if (row && row->getButton()) {
            row->getButton()->setTouchEnabled(enabled);
        }
    }
}

void CCBScenePartsListShopGem::contentMakeData()
{
    std::vector<MasterProductData> products;
    KvMasterDataManager::sharedMasterDataManager()->getProducts(products);
    int index = 0;
    for (const MasterProductData& product : products) {
        CCDictionary* dict = CCDictionary::create();
        dict->setObject(CCInteger::create(index++), "index");
        dict->setObject(CCString::create(product.name), "name");
        dict->setObject(CCString::create(product.store_product_id), "product_id");
        dict->setObject(CCDouble::create(product.price), "price");
        dict->setObject(CCInteger::create(product.volume), "volume");
        dict->setObject(CCInteger::create(product.free_volume), "fvolume");
        dict->setObject(CCString::create(product.text), "text");
        m_contentData->addObject(dict);
    }
}

void CCBScenePartsListShopGem::reloadContentSize()
{
    m_buttonNum = getContentCount() + 1;
    setContentSize(CCSize(getContentSize().width, kRowHeight * m_buttonNum + 35.f));
}

void CCBScenePartsListShopGem::createAllCell()
{
    removeAllChildrenWithCleanup(true);  // the rows of an earlier load
    const float height = getContentSize().height;
    for (int i = 0; i < m_buttonNum; ++i) {
        auto* row = dynamic_cast<CCBScenePartsButtonShopGem*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsButtonShopGem::kFile));
        if (!row) {
            continue;
        }
        row->setVisible(false);
        row->setTag(i);
        row->setPosition(CCPoint(160.f, height - (50.f + kRowHeight * i)));
        row->setDelegate(this);
        if (i == m_buttonNum - 1) {
            row->setEnableButton(false);
            row->pauseSchedulerAndActions();
            addChild(row);
            break;
        }
        auto* dict = dynamic_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        row->setUserInfo(dict);
        if (dict) {
            const int gems = static_cast<int>(QuorvathCommon::calcViewCoins(intOf(dict, "volume") + intOf(dict, "fvolume")));
            setLabel(row->getProductNumber(), iconpictures::format("%d", gems));
            setLabel(row->getProductText(), dict->valueForKey("text")->getCString());
            const auto* price = dynamic_cast<const CCDouble*>(dict->objectForKey("price"));
            setLabel(row->getProductPrice(), "USD " + PaymentManager::priceText(price ? price->getValue() : 0.0));
            dict->setObject(CCBool::create(true), "enable");
        }
        row->setThumbnail(i);
        row->pauseSchedulerAndActions();
        row->setTag(i);
        addChild(row);
    }
}

void CCBScenePartsListShopGem::runRow(CCObject* data, const char* timeline, bool show)
{
    auto* dict = dynamic_cast<CCDictionary*>(data);
    auto* row = dict ? dynamic_cast<CCBScenePartsListButton*>(getChildByTag(intOf(dict, "index"))) : nullptr;
    if (!row) {
        return;
    }
    row->runAnimationsForSequenceNamed(timeline, 0.f);
    if (show) {
        row->setVisible(true);
    }
}

void CCBScenePartsListShopGem::menuSceneIdleAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneIdle", true);
}

void CCBScenePartsListShopGem::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneIn", true);
}

void CCBScenePartsListShopGem::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneOut", false);
}

void CCBScenePartsListShopGem::pressedListButton(CCBScenePartsListButton* button)
{
    if (m_delegate && isEnabledRow(button)) {
        m_delegate->pressedListButton(button);
    }
}
