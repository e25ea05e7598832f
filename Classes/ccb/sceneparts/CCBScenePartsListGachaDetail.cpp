#include "ccb/sceneparts/CCBScenePartsListGachaDetail.h"

#include "ccb/obj/CCBGachaDetailObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

constexpr int kSampleMonster = 110000001;
constexpr int kSampleRows = 2;
const char* const kRowFile = "interface/obj/CCBGachaDetailObj.ccbi";

void fillRow(CCBGachaDetailObj* row)
{
    MonsterParameter monster;
    const bool known = monster.getMonsterParameterFromSerialId(kSampleMonster, 1);
    if (row->getMonsterIcon() && known) {
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&monster, nullptr, false)) {
            row->getMonsterIcon()->addChild(icon);
        }
    }
    if (row->getRankIcon()) {
        if (CCSprite* rank = CCSprite::create("images/icon/status/rank_S.png")) {
            row->getRankIcon()->addChild(rank);
        }
    }
    if (row->getName()) {
        CCString* name = known ? monster.getName() : nullptr;
        row->getName()->setString(name ? name->getCString() : "");
    }
    if (row->getSkill()) {
        row->getSkill()->setString(CCLocalizedString("CCBSCENEPARTSLISTGACHADETAIL_88_0", nullptr));
    }
}

} // namespace

void CCBScenePartsListGachaDetail::createList()
{
    if (!m_ccbContent) {
        return;
    }
    float y = 0.f;
    for (int i = 0; i < kSampleRows; ++i) {
        auto* row = dynamic_cast<CCBGachaDetailObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kRowFile));
        if (!row) {
            continue;
        }
        fillRow(row);
        row->setPositionY(y);
        m_ccbContent->addChild(row);
        y -= row->getContentSize().height;
    }
}

void CCBScenePartsListGachaDetail::createBoxGachaContent(const std::string& text)
{
    if (!m_ccbContent) {
        return;
    }
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), CCLocalizedString("LANGUAGEFONT_M", nullptr));
    label->setAnchorPoint(CCPoint(0.f, 0.5f));
    label->setPosition(CCPoint(-5.f, -10.f));
    m_ccbContent->addChild(label);
}
