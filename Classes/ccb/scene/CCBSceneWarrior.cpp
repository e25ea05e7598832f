#include "ccb/scene/CCBSceneWarrior.h"

#include <algorithm>
#include <cstdio>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/BadgeData.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

bool CCBSceneWarrior::m_bViewBox = false;
const char* const CCBSceneWarrior::kFingerFile = "interface/obj/CCBTutorialFingerArrowObj.ccbi";

namespace {

enum { kTeam, kPowerUp, kEvolution, kSell, kBox };

struct Entry {
    const char* button;
    const char* label;
    const char* scene;
    int parameter;  // 0: none
};
const Entry kEntries[] = {
    {"_ccbButtonTeam", "_ccbLabelTeam", "CCBSceneTeam.ccbi", 1},
    {"_ccbButtonPowerUp", "_ccbLabelPowerUp", "CCBScenePowerUpBaseSelect.ccbi", 2},
    {"_ccbButtonEvolution", "_ccbLabelEvolution", "CCBSceneEvolutionBaseSelect.ccbi", 0},
    {"_ccbButtonSell", "_ccbLabelSell", "CCBSceneWarriorSell.ccbi", 1},
    {"_ccbButtonBox", "_ccbLabelBox", "CCBSceneWarriorBox.ccbi", 0},
};

// A tutorial step of this menu: the one button left open, the step its press sets, the arrow.
struct TutorialStop {
    int step;
    int open;
    int next;
    int arrow;  // 1 to 3
};
const TutorialStop kTutorialStops[] = {
    {20, kTeam, 21, 1},
    {25, kPowerUp, 26, 2},
    {34, kEvolution, 36, 3},
};

const TutorialStop* tutorialStop(int step)
{
    for (const TutorialStop& stop : kTutorialStops) {
        if (stop.step == step) {
            return &stop;
        }
    }
    return nullptr;
}

constexpr int kBadgeCap = 99;
const ccColor3B kGreyLabel{166, 166, 166};

} // namespace

CCBSceneWarrior::~CCBSceneWarrior()
{
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneWarrior::boundMembers()
{
    BoundMembers table;
    for (int i = 0; i < kButtonCount; ++i) {
        table.push_back(boundMember(kEntries[i].button, m_buttons[i]));
        table.push_back(boundMember(kEntries[i].label, m_labels[i]));
    }
    table.push_back(boundMember("_ccbNodeTutorialArrow1", _ccbNodeTutorialArrow1));
    table.push_back(boundMember("_ccbNodeTutorialArrow2", _ccbNodeTutorialArrow2));
    table.push_back(boundMember("_ccbNodeTutorialArrow3", _ccbNodeTutorialArrow3));
    table.push_back(boundMember("_warriorItemBox", _warriorItemBox));
    return table;
}

SEL_CCControlHandler CCBSceneWarrior::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTeam:", CCBSceneWarrior::pressedTeam);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedPowerUp:", CCBSceneWarrior::pressedPowerUp);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedEvolution:", CCBSceneWarrior::pressedEvolution);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSell:", CCBSceneWarrior::pressedSell);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBox:", CCBSceneWarrior::pressedBox);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneWarrior::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCNode* CCBSceneWarrior::getTutorialArrow(int index) const
{
    switch (index) {
    case 1:
        return _ccbNodeTutorialArrow1;
    case 2:
        return _ccbNodeTutorialArrow2;
    case 3:
        return _ccbNodeTutorialArrow3;
    default:
        return nullptr;
    }
}

void CCBSceneWarrior::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    m_bViewBox = true;
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneWarrior::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MYPAGE_1");
    }
    initTutorial();
    setTouchEnabled(false);
    m_newCount = BadgeData::getNewCharacter();
    if (m_newCount >= 1 && _warriorItemBox) {
        char file[48];
        std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", std::min(m_newCount, kBadgeCap));
        if (CCSprite* badge = CCSprite::create(file)) {
            badge->setPosition(CCPoint(-111.8f, 14.5f));
            _warriorItemBox->addChild(badge);
        }
    }
}

void CCBSceneWarrior::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneWarrior::initTutorial()
{
    m_tutorialStep = getTutorialStep();
    const TutorialStop* stop = tutorialStop(m_tutorialStep);
    if (!stop) {
        return;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        if (i == stop->open) {
            continue;
        }
        if (m_buttons[i]) {
            m_buttons[i]->setEnabled(false);
        }
        if (m_labels[i]) {
            m_labels[i]->setColor(kGreyLabel);
        }
    }
    CCNode* holder = getTutorialArrow(stop->arrow);
    CCNode* finger = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFingerFile);
    if (holder && finger) {
        holder->addChild(finger);
    }
    setFooterMenuEnabled(false);
}

void CCBSceneWarrior::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneWarrior::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    for (CCControlButton* button : m_buttons) {
        if (button) {
            button->setTouchEnabled(enabled);
        }
    }
}

void CCBSceneWarrior::press(int index)
{
    const TutorialStop* stop = tutorialStop(m_tutorialStep);
    if (stop && stop->open == index) {
        if (CCNode* arrow = getTutorialArrow(stop->arrow)) {
            arrow->setVisible(false);
        }
        setTutorialStep(stop->next);
        m_tutorialStep = stop->next;
    }
    setNextScene(kEntries[index].scene);
}

void CCBSceneWarrior::pressedTeam(CCObject*, CCControlEvent) { press(kTeam); }
void CCBSceneWarrior::pressedPowerUp(CCObject*, CCControlEvent) { press(kPowerUp); }
void CCBSceneWarrior::pressedEvolution(CCObject*, CCControlEvent) { press(kEvolution); }
void CCBSceneWarrior::pressedSell(CCObject*, CCControlEvent) { press(kSell); }
void CCBSceneWarrior::pressedBox(CCObject*, CCControlEvent) { press(kBox); }

void CCBSceneWarrior::setNextScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    setFooterMenuEnabled(false);
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneWarrior::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setNextScene(file ? file : "");
}

void CCBSceneWarrior::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        int value = 0;
        if (m_nextSceneName == "CCBSceneTeam.ccbi" || m_nextSceneName == "CCBSceneWarriorSell.ccbi") {
            value = 1;
        } else if (m_nextSceneName == "CCBScenePowerUpBaseSelect.ccbi") {
            value = 2;
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr,
                                                            value ? CCInteger::create(value) : nullptr);
    }
}
