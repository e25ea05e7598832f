#include "ccb/scene/tutorial/CCBSceneTutorialMonster.h"

#include "ccb/obj/CCBObjButtonMonster.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneMonster.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

constexpr int kPartyLessonStep = 30;
constexpr int kPowerUpLessonQuest = 10010301;
constexpr int kPowerUpMessage = 81;
constexpr int kFooterHighlight = 3;
constexpr int kTutorialMonsterCaptionIcon = 33;
constexpr int kRaisedZ = 10;

struct MenuEntry {
    const char* caption;
    const char* scene;  // null: the button opens nothing
};
const MenuEntry kMenu[CCBSceneTutorialMonster::kButtonCount] = {
    {"CCBSCENEPARTSCAPTION_37_0", nullptr},
    {"CCBSCENEPARTSCAPTION_34_0", nullptr},
    {"CCBSCENEPARTSCAPTION_33_0", nullptr},
    {"CCBSCENEPARTSCAPTION_30_0", "CCBSceneTransmigrationBaseSelect.ccbi"},
    {"CCBSCENEPARTSCAPTION_28_0", nullptr},
    {"CCBSCENEPARTSCAPTION_27_0", "CCBSceneStepUpBaseSelect.ccbi"},
    {"CCBSCENEPARTSCAPTION_26_0", "CCBScenePowerUpBaseSelect.ccbi"},
    {"CCBSCENEPARTSCAPTION_24_0", "CCBSceneTutorialParty.ccbi"},
};

// The integer parameter a target opens with; 0 for none.
int parameterFor(const std::string& file)
{
    if (file == "CCBSceneTutorialParty.ccbi") {
        return 1;  // the party scene reloads its working copy
    }
    if (file == "CCBScenePowerUpBaseSelect.ccbi" || file == "CCBSceneStepUpBaseSelect.ccbi") {
        return 2;
    }
    return 0;
}

float designHeight() { return CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height; }

} // namespace

CCBSceneTutorialMonster::~CCBSceneTutorialMonster()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
}

BoundMembers CCBSceneTutorialMonster::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_caption", _caption),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_supportMessage", _supportMessage),
    };
}

bool CCBSceneTutorialMonster::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneTutorialMonster::onEnter()
{
    CCBSceneLayer::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_touchRegistered = true;
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(false);
        _ccbFooterTutorial->setMarqueeText("MS_F_MONSTER_TOP_NOOB");
        _ccbFooterTutorial->setAnimation(kFooterHighlight);
    }
    createMenuList();
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_20_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kTutorialMonsterCaptionIcon);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTutorialMonster::pressedBack), nullptr, nullptr);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setScrollLock(true);
    }
}

void CCBSceneTutorialMonster::onExit()
{
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The menu ----

void CCBSceneTutorialMonster::createMenuList()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData selection;
    save->initQuestInfoData(&selection);
    save->getQuestInfoData(&selection);
    if (_supportMessage) {
        _supportMessage->setVisible(false);
    }
    const bool partyLesson = getTutorialStep() == kPartyLessonStep;
    const bool powerUpLesson = !partyLesson && selection.isFirstAreaComplete;
    const bool powerUpQuest = selection.quest == kPowerUpLessonQuest;
    if (_ccbScrollView) {
        const float step = designHeight() == 480.f ? 64.f : 57.f;
        for (int tag = 0; tag < kButtonCount; ++tag) {
            auto* button = dynamic_cast<CCBObjButtonMonster*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBObjButtonMonster::kFile));
            if (!button) {
                continue;
            }
            button->setTag(tag);
            button->setCallBackTargetAndFunc(this, menu_selector(CCBSceneTutorialMonster::pressedButton));
            button->setButtonName(CCLocalizedString(kMenu[tag].caption, ""));
            button->setButtonIcon(tag);
            button->setNewMonsterCount(0);
            button->setPosition(CCPoint(170.f, 32.f + step * tag));
            _ccbScrollView->addListItem(button);
            button->setTag(tag);
            markLesson(button, partyLesson, powerUpLesson && powerUpQuest);
            if (!partyLesson && powerUpLesson && !(powerUpQuest && tag == kPowerUpButton)) {
                button->setButtonEnable(false);
            }
        }
    }
    if (powerUpLesson && powerUpQuest) {
        if (_supportMessage) {
            _supportMessage->showMessage(kPowerUpMessage);
        }
        if (_ccbFooterTutorial) {
            _ccbFooterTutorial->setMenuItemEnabled(true);
        }
    }
    // The power-up lesson marks the menu once.
    save->initQuestInfoData(&selection);
    save->setQuestInfoData(&selection);
    resetPosition();
}

void CCBSceneTutorialMonster::markLesson(CCBObjButtonMonster* button, bool partyLesson, bool powerUpLesson)
{
    const int tag = button->getTag();
    if (partyLesson) {
        if (tag == kPartyButton) {
            addNavigateCursor(button, 180.f);
        } else {
            button->setButtonEnable(false);
        }
    } else if (powerUpLesson && tag == kPowerUpButton) {
        addNavigateCursor(button, 180.f);
    }
}

void CCBSceneTutorialMonster::addNavigateCursor(CCBObjButtonMonster* button, float rotation)
{
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!button || !cursor) {
        return;
    }
    button->addChild(cursor, kRaisedZ, kCursorTag);
    if (button->getParent()) {
        button->getParent()->reorderChild(button, kRaisedZ);
    } else {
        button->setZOrder(kRaisedZ);
    }
    const CCSize inner = button->getButton() ? button->getButton()->getContentSize() : button->getContentSize();
    cursor->setCursolFrameSize(CCSize(inner.width + 40.f, inner.height + 12.f));
    if (CCNode* frame = cursor->getCursorFrame()) {
        frame->setPosition(CCPoint(-15.f, 0.f));
    }
    cursor->setArrowRotation(rotation);
}

void CCBSceneTutorialMonster::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    CCBSceneMonster::layoutMenuList(_ccbScrollView, this, m_ccbScrollBar);
    _ccbScrollView->setScrollLock(false);
    m_scrollBarReady = true;
}

CCBObjButtonMonster* CCBSceneTutorialMonster::getMenuButton(int tag) const
{
    return CCBSceneMonster::menuButtonOf(_ccbScrollView, tag);
}

void CCBSceneTutorialMonster::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Presses and leaving ----

void CCBSceneTutorialMonster::pressedButton(CCObject* sender)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) {
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    const int tag = button->getTag();
    if (tag >= 0 && tag < kButtonCount && kMenu[tag].scene) {
        setNextScene(kMenu[tag].scene);
    }
    playSE("se_00001");
}

void CCBSceneTutorialMonster::pressedBack(CCObject*)
{
    playSE("se_00003");
    setNextScene("CCBSceneMyPage.ccbi");
}

void CCBSceneTutorialMonster::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setNextScene(file ? file : "");
}

void CCBSceneTutorialMonster::setNextScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    runTimeline("SceneOut");
}

void CCBSceneTutorialMonster::changeScene()
{
    const int value = parameterFor(m_nextSceneName);
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr,
                                                        value ? CCInteger::create(value) : nullptr);
}

void CCBSceneTutorialMonster::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        changeScene();
    }
}

bool CCBSceneTutorialMonster::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (_supportMessage && _supportMessage->isVisible()) {
        // The navigator's paging plays the tap sound.
        _supportMessage->nextMessage();
    }
    return true;
}
