#include "ccb/scene/CCBSceneInventoryOver.h"

#include <climits>

#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"

using namespace engine;

namespace {

struct Way {
    const char* button;
    const char* scene;
    int parameter;  // 0: none
};
const Way kWays[] = {
    {"BoxOver_Expansion", "CCBSceneShopExpansionBox.ccbi", 0},
    {"BoxOver_PowerUp", "CCBScenePowerUpBaseSelect.ccbi", 2},
    {"BoxOver_Sell", "CCBSceneWarriorSell.ccbi", 1},
};

} // namespace

CCBSceneInventoryOver::~CCBSceneInventoryOver()
{
    if (m_dialog && m_dialog->getDelegate() == this) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
    CC_SAFE_RELEASE(m_nextParameter);
}

void CCBSceneInventoryOver::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneInventoryOver::pressedFooterMenu));
    }
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    m_boxMax = player.boxMax;
    openInventoryOverDialog();
}

void CCBSceneInventoryOver::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneInventoryOver::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneInventoryOver::openInventoryOverDialog()
{
    if (!m_dialog) {
        m_dialog = DialogObj::dialogWithFrameNode(this, 1);
        m_dialog->retain();
        m_dialog->setDelegate(this);
        m_dialog->setPosition(CCPoint(160, 240));
        m_dialog->addItemTitleString(text("DIALOGITEMTEXT_31_0"), "title");
        m_dialog->addItemString(text("DIALOGITEMTEXT_75_0"), ccWHITE, "info_1");
        DialogCustomBtnSeting buttons[] = {
            {text("DIALOGITEMTEXT_136_0"), kWays[0].button, "interface/dialog/CCBDialogBtnStrongObj.ccbi"},
            {text("DIALOGITEMTEXT_142_0"), kWays[1].button, "interface/dialog/CCBDialogBtnObj.ccbi"},
            {text("DIALOGITEMTEXT_143_0"), kWays[2].button, "interface/dialog/CCBDialogBtnObj.ccbi"},
        };
        m_dialog->addItemButtonGroupSetings(buttons, 3, "button");
        const int total = KvSaveDataManager::sharedSaveDataManager()->getInventoryTotalNum();
        if (total >= m_boxMax) {
            m_dialog->addItemString(DataTextFormat::format(text("DIALOGITEMTEXT_113_0"),
                                                           {static_cast<int64_t>(total), static_cast<int64_t>(m_boxMax)}),
                                    ccWHITE, "info_2");
        }
        addChild(m_dialog, INT_MAX);
    }
    m_dialog->open();
}

void CCBSceneInventoryOver::pressedDialogButtonName(const std::string& name)
{
    if (m_buttonPressed) {
        return;
    }
    m_buttonPressed = true;
    playSE("se_00001");
    for (const Way& way : kWays) {
        if (name != way.button) {
            continue;
        }
        CC_SAFE_RELEASE_NULL(m_nextParameter);
        if (way.parameter) {
            m_nextParameter = CCInteger::create(way.parameter);
            m_nextParameter->retain();
        }
        setSeneOut(way.scene);
    }
}

void CCBSceneInventoryOver::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setSeneOut(file ? file : "");
}

void CCBSceneInventoryOver::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file ? file : "";
    setFooterMenuEnabled(false);
    runTimeline("SceneOut");
    if (m_dialog && m_dialog->isOpen()) {
        m_dialog->close();
    }
}

void CCBSceneInventoryOver::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setFooterMenuEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_nextParameter);
    }
}
