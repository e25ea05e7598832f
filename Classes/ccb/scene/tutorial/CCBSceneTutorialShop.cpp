#include "ccb/scene/tutorial/CCBSceneTutorialShop.h"

#include <string>

#include "ccb/navi/CCBNaviCharactor.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/BadgeData.h"
#include "data/DataManagers.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const char* const kButtonFile = "interface/sceneparts/CCBScenePartsButtonBigStrong.ccbi";
const char* const kBadgeFile = "interface/obj/CCBObjIconBadge.ccbi";
const char* const kPlatePicture = "images/layout/base_button_count.png";
const char* const kHomeScene = "CCBSceneTutorialMyPage.ccbi";
constexpr int kFooterHighlight = 4;
constexpr int kTutorialShopCaptionIcon = 34;

enum Plate { kNoPlate, kMapPlate, kMonsterPlate };

struct MenuEntry {
    const char* text;
    const char* icon;
    int userTag;
    bool enabled;
    Plate plate;
    bool badge;
};

// Built in this order, the first at the bottom.
const MenuEntry kMenu[CCBSceneTutorialShop::kButtonCount] = {
    {"CCBSCENEPARTSCAPTION_74_0", "images/menu/icon_menu_30.png", 7, false, kMapPlate, false},
    {"CCBSCENEPARTSCAPTION_73_0", "images/menu/icon_menu_31.png", 6, false, kNoPlate, false},
    {"CCBSCENEPARTSCAPTION_72_0", "images/menu/icon_menu_29.png", 4, true, kNoPlate, false},
    {"CCBSCENEPARTSCAPTION_67_0", "images/menu/icon_menu_28.png", 4, true, kNoPlate, true},
    {"CCBSCENEPARTSCAPTION_40_0", "images/menu/icon_menu_08.png", 2, false, kMonsterPlate, false},
    {"CCBSCENEPARTSCAPTION_39_0", "images/menu/icon_menu_07.png", 1, false, kNoPlate, false},
    {"CCBSCENEPARTSCAPTION_38_0", "images/menu/icon_menu_06.png", 0, false, kNoPlate, false},
};

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

std::string counted(const char* key, int count, int max)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), {int64_t{count}, int64_t{max}});
}

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

} // namespace

CCBSceneTutorialShop::~CCBSceneTutorialShop()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
}

BoundMembers CCBSceneTutorialShop::boundMembers()
{
    return {
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_naviChara", _naviChara),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbFukubikiCount", _ccbFukubikiCount),
        boundMember("_ccbMonsterCount", _ccbMonsterCount),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBSceneTutorialShop::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneTutorialShop::onEnter()
{
    CCBSceneLayer::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooterTutorial) {
        // The footer's presses reach the base's handler, which does nothing.
        _ccbFooterTutorial->registerObserver(this, callfuncO_selector(CCBSceneLayer::pressedFooterMenu));
        _ccbFooterTutorial->setMenuItemEnabled(false);
        _ccbFooterTutorial->setMarqueeText("MS_F_COINSHOP");
        _ccbFooterTutorial->setAnimation(kFooterHighlight);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_21_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTutorialShop::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kTutorialShopCaptionIcon);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
    }
    if (_ccbFukubikiCount) {
        _ccbFukubikiCount->setNumberString("0");
    }
    if (_ccbMonsterCount) {
        _ccbMonsterCount->setString(
            counted("CCBSCENETUTORIALSHOP_107_0", save()->getMonsterDataNum(), player().boxMax).c_str());
    }
    if (_ccbScrollView) {
        const float height = designHeight();
        if (height == 480.f) {
            _ccbScrollView->setViewSize(CCSize(_ccbScrollView->getViewSize().width, 292.8f));
        } else if (height == 512.f) {
            _ccbScrollView->setViewSize(CCSize(_ccbScrollView->getViewSize().width, 320.f));
        }
    }
    initMenuList();
}

void CCBSceneTutorialShop::onExit()
{
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The menu ----

CCLabelBMFont* CCBSceneTutorialShop::addCountPlate(CCNode* button, const char* format, int count, int max)
{
    if (CCScale9Sprite* plate = CCScale9Sprite::create(kPlatePicture)) {
        const CCSize size = plate->getOriginalSize();
        plate->setPreferredSize(CCSize(size.width + 70.f, size.height));
        plate->setPosition(CCPoint(20.f, -23.f));
        button->addChild(plate);
    }
    const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
    CCLabelBMFont* label = CCLabelBMFont::create(counted(format, count, max).c_str(), font.c_str());
    if (label) {
        label->setPosition(CCPoint(20.f, -22.f));
        button->addChild(label);
    }
    return label;
}

void CCBSceneTutorialShop::initMenuList()
{
    m_buttons.clear();
    m_badge = nullptr;
    m_monsterPlate = nullptr;
    m_mapPlate = nullptr;
    if (!_ccbScrollView) {
        return;
    }
    const SavePlayerData p = player();
    const std::string font = CCLocalizedString("LANGUAGEFONT_L", "");
    for (int i = 0; i < kButtonCount; ++i) {
        const MenuEntry& entry = kMenu[i];
        auto* button = dynamic_cast<CCBScenePartsButtonBig*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kButtonFile));
        if (!button) {
            engine::Log::writef(engine::LogLevel::Error, "CCBSceneTutorialShop", "no menu button in %s", kButtonFile);
            return;
        }
        button->setTag(i);
        button->setPosition(CCPoint(195.f, 32.f + 64.f * i));
        if (CCLabelBMFont* label = CCLabelBMFont::create(CCLocalizedString(entry.text, ""), font.c_str())) {
            label->setPosition(CCPoint(-30.f, 0.f));
            button->addChild(label);
        }
        if (CCScale9Sprite* icon = CCScale9Sprite::create(entry.icon)) {
            icon->setPosition(CCPoint(-148.f, 0.f));
            button->addChild(icon);
        }
        _ccbScrollView->addListItem(button);
        button->setString("");
        button->setDelegate(this);
        button->setUserTag(entry.userTag);
        if (!entry.enabled) {
            button->setButtonEnable(false);
        }
        if (entry.plate == kMapPlate) {
            m_mapPlate = addCountPlate(button, "CCBSCENETUTORIALSHOP_448_0", save()->getExtraQuestDataNum(),
                                       p.boxMapMax);
        } else if (entry.plate == kMonsterPlate) {
            m_monsterPlate =
                addCountPlate(button, "CCBSCENETUTORIALSHOP_376_0", save()->getMonsterDataNum(), p.boxMax);
        }
        if (entry.badge) {
            m_badge = dynamic_cast<CCBObjIconBadge*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kBadgeFile));
            if (m_badge) {
                m_badge->setPosition(CCPoint(65.f, 16.f));
                m_badge->setNumberString(DataTextFormat::format("%d", {int64_t{BadgeData::getFriendGachaCount()}}));
                button->addChild(m_badge);
            }
        }
        m_buttons.push_back(button);
    }
    resetPosition();
}

void CCBSceneTutorialShop::resetPosition()
{
    _ccbScrollView->setAnchorPoint(CCPoint(0.f, 1.f));
    if (CCNode* container = _ccbScrollView->getContainer()) {
        container->setAnchorPoint(CCPoint(0.f, 0.f));
    }
    _ccbScrollView->setContentSize(CCSize(320.f, 448.f));
    _ccbScrollView->setContentOffset(
        CCPoint(_ccbScrollView->maxContainerOffset().x, _ccbScrollView->minContainerOffset().y));
    _ccbScrollView->updateInset();
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    _ccbScrollView->setTouchLockFlag(false);
    m_listReady = true;
}

// ---- Timelines and leaving ----

void CCBSceneTutorialShop::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest" || timeline == "SceneInShop") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneOutShop") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneInShop", nullptr);
    }
}

void CCBSceneTutorialShop::setSeneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    removeChildByTag(kRemovedOnLeave, true);
    runTimeline("SceneOut");
}

void CCBSceneTutorialShop::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut(kHomeScene);
}
