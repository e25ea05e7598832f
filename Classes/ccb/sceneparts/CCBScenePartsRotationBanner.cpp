#include "ccb/sceneparts/CCBScenePartsRotationBanner.h"

#include <cmath>
#include <cstdlib>

#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/KvCommon.h"
#include "data/BannerManager.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterQuestData.h"
#include "data/SaveQuestData.h"
#include "data/SaveQuestInfoData.h"
#include "data/StateManager.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/BrowserLauncher.h"
#include "sprite/SpritePicture.h"

using namespace engine;

namespace {

constexpr float kPressScale = 1.03f;
constexpr float kPressSeconds = 0.05f;
constexpr int kGachaTutorial = 4;
constexpr int kTutorialDone = 100;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void clearGuide(CCNode* holder)
{
    if (holder && holder->getChildrenCount() > 0) {
        holder->removeAllChildrenWithCleanup(true);
    }
}

} // namespace

CCBScenePartsRotationBanner::~CCBScenePartsRotationBanner() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsRotationBanner::boundMembers()
{
    return {
        boundMember("m_ccbBanner", m_ccbBanner),
        boundMember("m_ccbBannerWillBeFlicked", m_ccbBannerWillBeFlicked),
        boundMember("m_ccbTouchLayer", m_ccbTouchLayer),
        boundMember("m_ccbPagingGroup", m_ccbPagingGroup),
        boundMember("m_ccbNodePaging", m_ccbNodePaging),
        boundMember("m_ccbArrowLeft", m_ccbArrowLeft),
        boundMember("m_ccbArrowRight", m_ccbArrowRight),
        boundMember("m_ccbArrowGuideLeft", m_ccbArrowGuideLeft),
        boundMember("m_ccbArrowGuideRight", m_ccbArrowGuideRight),
    };
}

bool CCBScenePartsRotationBanner::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsRotationBanner::onEnter()
{
    CCLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (m_ccbTouchLayer) {
        m_ccbTouchLayer->setDelegate(this);
    }
    ignoreTouch();
    configure(BannerConfig());
}

void CCBScenePartsRotationBanner::onExit()
{
    releaseAnimationManager();
    m_delegate = nullptr;
    CCLayer::onExit();
}

void CCBScenePartsRotationBanner::setTouchEnabled(bool enabled)
{
    if (m_ccbTouchLayer) {
        m_ccbTouchLayer->setTouchEnabled(enabled);
    }
}

void CCBScenePartsRotationBanner::play(const char* timeline)
{
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamedTweenDuration(timeline, 0.f);
    }
}

void CCBScenePartsRotationBanner::loadBanner()
{
    m_list.clear();
    BannerManager::sharedBannerManager()->get(static_cast<int64_t>(KvCommon::getUnixTime()), m_list);
    m_count = static_cast<int>(m_list.size());
}

void CCBScenePartsRotationBanner::cue()
{
    ++m_index;
    if (m_index >= m_count) {
        m_index = 0;
    }
    loadBanner();
    showCurrent(true);
}

void CCBScenePartsRotationBanner::showCurrent(bool withTimeline)
{
    if (m_count == 0) {
        stopAllActions();
        m_index = 0;
        if (!withTimeline && m_ccbBannerWillBeFlicked && m_ccbBanner) {
            m_ccbBannerWillBeFlicked->setTexture(m_ccbBanner->getTexture());
        }
        if (m_ccbBanner) {
            m_ccbBanner->setVisible(false);
        }
        if (m_ccbPagingGroup) {
            m_ccbPagingGroup->setVisible(false);
        }
        ignoreTouch();
        return;
    }
    if (m_ccbBanner) {
        m_ccbBanner->setVisible(true);
    }
    if (m_count == 1) {
        stopAllActions();
        m_index = 0;
        swapBanner(m_list[0]);
        if (m_ccbPagingGroup) {
            m_ccbPagingGroup->setVisible(false);
        }
        if (withTimeline) {
            playRotationStopIn();
        }
        return;
    }
    if (m_index >= m_count) {
        m_index = 0;
    }
    swapBanner(m_list[static_cast<size_t>(m_index)]);
    swapPager();
    if (withTimeline) {
        playBannerIn();
    }
}

void CCBScenePartsRotationBanner::swapBanner(const BannerData& banner)
{
    m_shownId = banner.banner_id;
    if (m_ccbBannerWillBeFlicked && m_ccbBanner) {
        m_ccbBannerWillBeFlicked->setTexture(m_ccbBanner->getTexture());
        m_ccbBannerWillBeFlicked->setTextureRect(m_ccbBanner->getTextureRect());
    }
    setSpritePicture(m_ccbBanner, banner.image_file.c_str());
}

void CCBScenePartsRotationBanner::swapPager()
{
    if (m_ccbNodePaging) {
        m_ccbNodePaging->removeAllChildrenWithCleanup(true);
    }
    if (m_ccbPagingGroup) {
        m_ccbPagingGroup->setVisible(true);
    }
    const float a = m_ccbArrowRight ? m_ccbArrowRight->getPositionX() : 0.f;
    const float b = m_ccbArrowLeft ? m_ccbArrowLeft->getPositionX() : 0.f;
    for (int i = 0; i < m_count && m_ccbNodePaging; ++i) {
        CCSprite* dot = CCSprite::create(i == m_index ? "images/layout/icon_point_on.png" : "images/layout/icon_point_off.png");
        if (!dot) {
            dot = CCSprite::create();
        }
        dot->setPosition(CCPoint(static_cast<float>(i + 1) * (a - b) / static_cast<float>(m_count + 1), 0.f));
        m_ccbNodePaging->addChild(dot, 0, i);
    }
    setSpritePicture(m_ccbArrowLeft, m_index == 0 ? "images/layout/icon_flick_off.png" : "images/layout/icon_flick_on.png");
    if (m_ccbArrowLeft) {
        m_ccbArrowLeft->setScaleX(-1.f);
    }
    setSpritePicture(m_ccbArrowRight,
               m_index == m_count - 1 ? "images/layout/icon_flick_off.png" : "images/layout/icon_flick_on.png");
}

void CCBScenePartsRotationBanner::touchLayerBegin(CCPoint point)
{
    pauseSchedulerAndActions();
    if (m_count >= 2) {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        if (m_ccbArrowGuideLeft) {
            if (CCNode* guide = manager->readCCBFromFile("interface/obj/CCBArrowGuideLeft.ccbi")) {
                m_ccbArrowGuideLeft->addChild(guide);
            }
        }
        if (m_ccbArrowGuideRight) {
            if (CCNode* guide = manager->readCCBFromFile("interface/obj/CCBArrowGuideRight.ccbi")) {
                m_ccbArrowGuideRight->addChild(guide);
            }
        }
    }
    if (m_ccbBanner) {
        m_ccbBanner->runAction(CCScaleTo::create(kPressSeconds, kPressScale));
    }
    m_touchBeganMillis = KvCommon::getTimeMilliSeconds();
    m_touchBegan = convertToNodeSpace(point);
    m_moved = false;
}

void CCBScenePartsRotationBanner::touchLayerMove(CCPoint) { m_moved = true; }

void CCBScenePartsRotationBanner::touchLayerEnd(CCPoint point)
{
    resumeSchedulerAndActions();
    clearGuide(m_ccbArrowGuideLeft);
    clearGuide(m_ccbArrowGuideRight);
    auto scaleBack = [this] {
        if (m_ccbBanner) {
            m_ccbBanner->runAction(CCScaleTo::create(kPressSeconds, 1.f));
        }
    };
    scaleBack();
    if (!m_acceptTaps) {
        return;
    }
    ignoreTouch();
    const CCPoint end = convertToNodeSpace(point);
    const float dx = m_touchBegan.x - end.x;
    const float dy = m_touchBegan.y - end.y;
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const float p = std::fabs(dx / window.width * 100.f);
    const float elapsed = KvCommon::getTimeMilliSeconds() - m_touchBeganMillis;
    if (std::fabs(dx) > std::fabs(dy) && p > static_cast<float>(m_config.flickDistance) &&
        elapsed < static_cast<float>(m_config.flickTime)) {
        if (m_turning) {
            return;
        }
        m_turning = true;
        bool turned = false;
        if (dx < 0) {
            turned = turn(-1);
            if (turned) {
                playFlickRight();
            }
        } else if (dx > 0) {
            turned = turn(+1);
            if (turned) {
                playFlickLeft();
            }
        }
        if (turned) {
            scaleBack();
            return;
        }
        m_turning = false;
    }
    const float tolerance = static_cast<float>(m_config.tapTolerance);
    if (p < tolerance && std::fabs(dy / window.height * 100.f) < tolerance * window.height / window.width) {
        m_moved = false;
    }
    if (m_moved) {
        considerTouch();
        return;
    }
    SceneServices::playSE("se_00001");
    departure();
}

bool CCBScenePartsRotationBanner::forceRotate(int direction)
{
    if (!m_config.naturalDirection) {
        direction = -direction;
    }
    int index = m_index + direction;
    loadBanner();
    if (m_count == 1 && m_list[0].banner_id == m_shownId) {
        return false;
    }
    if (index < 0) {
        if (!m_config.loop) {
            m_index = 0;
            return false;
        }
        index = m_count - 1;
    } else if (index >= m_count) {
        if (!m_config.loop) {
            m_index = m_count > 0 ? m_count - 1 : 0;
            return false;
        }
        index = 0;
    }
    m_index = index;
    return true;
}

bool CCBScenePartsRotationBanner::turn(int direction)
{
    if (!forceRotate(direction)) {
        return false;
    }
    stopAllActions();
    loadBanner();
    showCurrent(false);
    return true;
}

void CCBScenePartsRotationBanner::completedAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "BannerOut") {
        cue();
    } else if (timeline == "FlickRight" || timeline == "FlickLeft") {
        m_turning = false;
        considerTouch();
        if (m_count <= 1) {
            stopAllActions();
            if (m_ccbPagingGroup) {
                m_ccbPagingGroup->setVisible(false);
            }
        }
    } else if (timeline == "BannerIn" || timeline == "RotationStopIn") {
        considerTouch();
    }
    CCBSceneHandler::completedAnimationSequenceNamed(name);
}

void CCBScenePartsRotationBanner::departure()
{
    BannerData banner;
    BannerManager::sharedBannerManager()->get(m_shownId, banner);
    toThe(banner.destination);
}

void CCBScenePartsRotationBanner::tell(const std::string& text)
{
    if (m_delegate) {
        m_delegate->eventBannerTouchEnded(text);
    }
}

void CCBScenePartsRotationBanner::toThe(const std::string& destination)
{
    if (contains(destination, "http://")) {
        BrowserLauncher::launchUrl(destination.c_str());
        considerTouch();
        return;
    }
    if (!m_delegate) {
        return;
    }
    const std::vector<std::string> parts = BannerManager::split(destination, "@");
    if (contains(destination, ":fukubiki")) {
        if (KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(kGachaTutorial) == kTutorialDone) {
            tell("CCBSceneGacha.ccbi");
        } else {
            toThe(parts.size() == 2 ? ":information@" + parts[1] : std::string(":information"));
        }
    } else if (destination == ":login") {
        considerTouch();
        tell("openStampOverview");
    } else if (destination == ":monster") {
        tell("CCBSceneMonster.ccbi");
    } else if (destination == ":shop") {
        tell("CCBSceneShop.ccbi");
    } else if (destination == ":friend") {
        tell("CCBSceneFriends.ccbi");
    } else if (contains(destination, ":information")) {
        if (CCBSceneInformation::m_openInfoId > 0) {
            CCBSceneInformation::m_openInfoId = 0;
        }
        if (parts.size() == 2) {
            CCBSceneInformation::m_openInfoId = std::atoi(parts[1].c_str());
        }
        tell("CCBSceneInformation.ccbi");
    } else if (contains(destination, ":quest")) {
        goToQuest(destination);
    } else {
        considerTouch();
    }
}

void CCBScenePartsRotationBanner::goToQuest(const std::string& destination)
{
    const std::vector<std::string> parts = BannerManager::split(destination, "@");
    if (parts.size() == 1) {
        tell("CCBSceneQuest.ccbi");
        return;
    }
    const int questId = std::atoi(parts[1].c_str());
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterQuestData quest;
    MasterAreaData area;
    // A quest the master data does not know opens the quest screen without a preselection.
    bool goOn = master->getQuestData(questId, &quest) && master->getAreaData(quest.area_id, &area);
    if (goOn) {
        if (area.world_id == 2) {
            goOn = BannerManager::sharedBannerManager()->canMoveToTheSpecialArea(area);
        } else if (area.world_id == 1 || area.world_id == 4) {
            SaveQuestData saved;
            goOn = KvSaveDataManager::sharedSaveDataManager()->getQuestData(questId, &saved) && saved.state != -1;
        }
    }
    if (!goOn) {
        toThe(":quest");
        return;
    }
    auto* record = new StateAreaAndQuest();
    record->worldId = area.world_id;
    record->areaId = area.id;
    record->questId = questId;
    const std::vector<MasterAreaData> opened = master->getCurrentOpenedAreaDatas(area.world_id);
    for (size_t i = 0; i < opened.size(); ++i) {
        if (opened[i].id == area.id) {
            record->areaIndex = static_cast<int>(i);
            break;
        }
    }
    record->questIndex = (questId / 100) % 100 - 1;
    record->directAccess = true;
    StateManager::AddStateAreaQuestInfos(record);
    StateManager::showNewInfo = false;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData info;
    save->getQuestInfoData(&info);
    info.area = area.id;
    info.quest = questId;
    save->setQuestInfoData(&info);
    tell("CCBSceneQuest.ccbi");
}
