#include "sprite/CCSpriteItemIcon.h"

#include "battle/ToolManager.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCSpriteItemIcon::kPicture = "images/icon/item/get_%d.png";

namespace {
const char* const kFont = "Helvetica";
const float kNameFontSize = 10.f;

// The name's middle: along the bottom of the button, under the picture drawn in its middle.
CCPoint namePlace(const CCSize& button) { return CCPoint(button.width / 2.f, kNameFontSize); }
} // namespace

bool CCSpriteItemIcon::initializeNormalButton(int itemId, int count)
{
    if (!initializeSmallButton(itemId)) {
        return false;
    }
    m_count = count;
    const std::string name = ToolManager::sharedToolManager()->getToolParam(itemId).name;
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getChildByTag(kNameTag));
    if (!label) {
        label = CCLabelTTF::create("", kFont, kNameFontSize);
        addChild(label, 1, kNameTag);
    }
    label->setString(name.c_str());
    label->setPosition(namePlace(getContentSize()));
    return true;
}

void CCSpriteItemIcon::setContentSize(const CCSize& size)
{
    CCSpriteButtonBase::setContentSize(size);
    if (CCNode* label = getChildByTag(kNameTag)) {
        label->setPosition(namePlace(size));
    }
}

bool CCSpriteItemIcon::initializeSmallButton(int itemId)
{
    if (!setTexture(iconpictures::format(kPicture, itemId).c_str())) {
        return false;
    }
    m_itemId = itemId;
    m_count = 1;
    removeChildByTag(kNameTag, true);
    return true;
}
