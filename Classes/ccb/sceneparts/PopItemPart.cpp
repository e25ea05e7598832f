#include "ccb/sceneparts/PopItemPart.h"

#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterItemData.h"
#include "data/SaveItemData.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace {

std::string withBreaks(std::string text)
{
    KvCommon::strReplace(text, "|", "\n");
    return text;
}

} // namespace

PopItemPart::~PopItemPart()
{
    releaseBoundMembers(itemSlots());
}

BoundMembers PopItemPart::memberSlots()
{
    return itemSlots();
}

BoundMembers PopItemPart::itemSlots()
{
    return {boundMember("_ccbLabelName", _ccbLabelName),
            boundMember("_ccbNodeThumbnailPos", _ccbNodeThumbnailPos),
            boundMember("_ccbLabelText", _ccbLabelText),
            boundMember("_ccbLabelGetText", _ccbLabelGetText),
            boundMember("_ccbLabelTopButtonText", _ccbLabelTopButtonText),
            boundMember("_ccbLabelBottomButtonText", _ccbLabelBottomButtonText)};
}

SEL_CCControlHandler PopItemPart::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedItemButtonTop:", PopItemPart::pressedButtonTop);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedItemButtonBottom:", PopItemPart::pressedButtonBottom);
    return nullptr;
}

void PopItemPart::onEnter()
{
    PopStatusPart::onEnter();
    if (_ccbLabelGetText) {
        _ccbLabelGetText->setVisible(false);
    }
}

void PopItemPart::setTopButtonText(const char* text) { setText(_ccbLabelTopButtonText, text ? text : ""); }
void PopItemPart::setBottomButtonText(const char* text) { setText(_ccbLabelBottomButtonText, text ? text : ""); }

bool PopItemPart::showOwnedItem(int inventoryId, std::string* name, std::string* text, std::string* getText)
{
    SaveItemData item;
    if (!KvSaveDataManager::sharedSaveDataManager()->getItemDataFromInventoryId(inventoryId, &item)) {
        return false;
    }
    MasterItemData master;
    KvMasterDataManager::sharedMasterDataManager()->getItemData(item.serialid.c_str(), &master);
    replaceChild(_ccbNodeThumbnailPos, kItemIconTag, ThumbnailSprite::createItemWithInventoryId(inventoryId));
    *name = master.name;
    *text = master.text;
    *getText = master.get_text;
    return true;
}

void PopItemPart::showMonsterIcon(int monsterId)
{
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithId(monsterId);
    if (icon) {
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(false);
    }
    replaceChild(_ccbNodeThumbnailPos, kMonsterIconTag, icon);
}

void PopItemPart::fillTexts(const std::string& name, const std::string& text, const std::string& getText, bool place,
                            float gap)
{
    setText(_ccbLabelName, name);
    setText(_ccbLabelText, withBreaks(text));
    setText(_ccbLabelGetText, getText);
    if (!_ccbLabelGetText) {
        return;
    }
    if (place && _ccbLabelText) {
        _ccbLabelGetText->setPosition(CCPoint(_ccbLabelText->getPositionX(),
                                              _ccbLabelText->getPositionY() - _ccbLabelText->getContentSize().height - gap));
    }
    _ccbLabelGetText->setVisible(true);
}
