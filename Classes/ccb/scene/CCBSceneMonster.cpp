#include "ccb/scene/CCBSceneMonster.h"

#include <cstring>

#include "ccb/obj/CCBObjButtonMonster.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "data/BadgeData.h"
#include "data/CampaignDataList.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveQuestData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCEGLView.h"

using namespace engine;

CCPoint CCBSceneMonster::m_ContentOffset;
bool CCBSceneMonster::m_bScrollSaveFlag = false;
bool CCBSceneMonster::m_bViewBox = false;

namespace {

constexpr int kOpeningQuestId = 10010301;
constexpr int kCampaignButton = 6;
constexpr int kFooterAnimation = 2;
constexpr int kMonsterCaptionIcon = 33;

struct MenuEntry {
    const char* caption;
    const char* scene;
};
const MenuEntry kMenu[CCBSceneMonster::kButtonCount] = {
    {"CCBSCENEPARTSCAPTION_37_0", "CCBSceneMonsterList.ccbi"},
    {"CCBSCENEPARTSCAPTION_34_0", "CCBSceneWarriorSell.ccbi"},
    {"CCBSCENEPARTSCAPTION_33_0", "CCBSceneTransmigrationSkillBaseSelect.ccbi"},
    {"CCBSCENEPARTSCAPTION_30_0", "CCBSceneTransmigrationBaseSelect.ccbi"},
    {"CCBSCENEPARTSCAPTION_28_0", "CCBScenePowerUpBaseSelectMap.ccbi"},
    {"CCBSCENEPARTSCAPTION_27_0", "CCBSceneStepUpBaseSelect.ccbi"},
    {"CCBSCENEPARTSCAPTION_26_0", "CCBScenePowerUpBaseSelect.ccbi"},
    {"CCBSCENEPARTSCAPTION_24_0", "CCBSceneParty.ccbi"},
};

// The integer parameter a target opens with; 0 for none.
int parameterFor(const std::string& file)
{
    if (file == "CCBSceneParty.ccbi" || file == "CCBSceneWarriorSell.ccbi") {
        return 1;
    }
    if (file == "CCBScenePowerUpBaseSelect.ccbi" || file == "CCBScenePowerUpBaseSelectMap.ccbi" ||
        file == "CCBSceneStepUpBaseSelect.ccbi") {
        return 2;
    }
    return 0;
}

bool buttonEnabled(int tag, bool monsterFunctions)
{
    switch (tag) {
    case 2:
        return TutorialManager::sharedTutorialManager()->getFirstTransmigrationStep() == -1;
    case 3:
    case 5:
    case 6:
        return monsterFunctions;
    case 4:
        return KvSaveDataManager::sharedSaveDataManager()->getExtraQuestDataNum() > 0;
    default:
        return true;
    }
}

float designHeight() { return CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height; }

} // namespace

CCBSceneMonster::~CCBSceneMonster()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneMonster::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbNodeTutorialArrow1", _ccbNodeTutorialArrow1),
        boundMember("_ccbNodeTutorialArrow2", _ccbNodeTutorialArrow2),
        boundMember("_ccbNodeTutorialArrow3", _ccbNodeTutorialArrow3),
        boundMember("_caption", _caption),
    };
}

int CCBSceneMonster::getFooterTab() const { return CCBScenePartsFooter::kMonster; }

bool CCBSceneMonster::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

bool CCBSceneMonster::getOpenedMonsterFunction()
{
    SaveQuestData quest;
    return KvSaveDataManager::sharedSaveDataManager()->getQuestData(kOpeningQuestId, &quest) && quest.state == 2;
}

void CCBSceneMonster::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    m_bViewBox = true;
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneMonster::pressedFooterMenu));
        _ccbFooter->setMarqueeText(getOpenedMonsterFunction() ? "MS_F_MONSTER_TOP_POWERUP" : "MS_F_MONSTER_TOP_NOOB");
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    createMenuList();
    resetPosition();
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_20_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kMonsterCaptionIcon);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneMonster::pressedBack), nullptr, nullptr);
    }
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    raiseChromeAbove(_ccbScrollView, _ccbCaption);
}

void CCBSceneMonster::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneMonster::createMenuList()
{
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->initListItem();
    const bool monsterFunctions = getOpenedMonsterFunction();
    const float step = designHeight() == 480.f ? 64.f : 57.f;
    for (int tag = 0; tag < kButtonCount; ++tag) {
        auto* button = dynamic_cast<CCBObjButtonMonster*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBObjButtonMonster::kFile));
        if (!button) {
            continue;
        }
        button->setTag(tag);
        button->setButtonIcon(tag);
        button->setButtonName(CCLocalizedString(kMenu[tag].caption, ""));
        button->setCallBackTargetAndFunc(this, menu_selector(CCBSceneMonster::pressedButton));
        button->setNewMonsterCount(tag == 0 ? BadgeData::getNewMonster() : 0);
        if (!buttonEnabled(tag, monsterFunctions)) {
            button->setButtonEnable(false);
        }
        if (tag == kCampaignButton) {
            button->setCampaignPopup(CampaignDataList::getPowerUpCampaignTime());
        }
        button->setPosition(CCPoint(170.f, step * tag + 32.f));
        _ccbScrollView->addListItem(button);
        button->setTag(tag);
    }
}

void CCBSceneMonster::layoutMenuList(CCBScenePartsCommonListView* list, CCScrollViewDelegate* delegate,
                                     CCBScrollbarObj* bar)
{
    CCSize view = list->getViewSize();
    CCSize content(320.f, 464.f);
    if (designHeight() == 480.f) {
        view.height = 292.8f;
        content.height = 512.f;
    } else if (designHeight() == 512.f) {
        view.height = 320.f;
    }
    list->setViewSize(view);
    list->setContentSize(content);
    list->setContentOffset(CCPoint(0.f, view.height - content.height));
    list->updateInset();
    list->setDelegate(delegate);
    if (bar) {
        bar->init(list);
    }
}

CCBObjButtonMonster* CCBSceneMonster::menuButtonOf(CCBScenePartsCommonListView* list, int tag)
{
    CCNode* content = list ? list->getContainer() : nullptr;
    return content ? dynamic_cast<CCBObjButtonMonster*>(content->getChildByTag(tag)) : nullptr;
}

void CCBSceneMonster::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    layoutMenuList(_ccbScrollView, this, m_ccbScrollBar);
    m_scrollBarReady = true;
    _ccbScrollView->setTouchLockFlag(false);
    if (m_bScrollSaveFlag) {
        _ccbScrollView->setContentOffset(m_ContentOffset);
        m_bScrollSaveFlag = false;
    }
}

CCBObjButtonMonster* CCBSceneMonster::getMenuButton(int tag) const
{
    return menuButtonOf(_ccbScrollView, tag);
}

void CCBSceneMonster::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneMonster::pressedButton(CCObject* sender)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button || !_ccbScrollView || _ccbScrollView->getTouchLockFlag() || _ccbScrollView->isTouchMoved()) {
        return;
    }
    const int tag = button->getTag();
    if (tag < 0 || tag >= kButtonCount) {
        return;
    }
    setNextScene(kMenu[tag].scene);
    m_bScrollSaveFlag = true;
    m_ContentOffset = _ccbScrollView->getContentOffset();
    playSE("se_00001");
}

void CCBSceneMonster::setNextScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneMonster::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setNextScene(file ? file : "");
    m_bScrollSaveFlag = false;
}

void CCBSceneMonster::pressedBack(CCObject*)
{
    playSE("se_00003");
    setNextScene("CCBSceneMyPage.ccbi");
}

void CCBSceneMonster::keyBackClicked()
{
    setKeypadEnabled(false);
    pressedBack(nullptr);
}

void CCBSceneMonster::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline != "SceneOut" && timeline != "SceneOutQuest") {
        return;
    }
    const int value = parameterFor(m_nextSceneName);
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr,
                                                        value ? CCInteger::create(value) : nullptr);
}
