#include "ccb/scene/CCBSceneQuestStartCheck.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsQuestPanel.h"
#include "common/KvCommon.h"
#include "data/AreaStepAnime.h"
#include "data/CCSaveCharacterData.h"
#include "data/DungeonSelect.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterQuestData.h"
#include "data/MasterSpecialAreaData.h"
#include "data/MasterSpecialQuestData.h"
#include "data/SavePlayerData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/core/CCLayer.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

const char* const CCBSceneQuestStartCheck::kAdvantagePicture = "images/advantage/L/adv_%s_%s_l.png";

namespace {

const char* const kStepAnimePath = "dungeon/stepanime";
const char* const kQuestStartCheckSceneFile = "CCBSceneQuestStartCheck.ccbi";
const char* const kFingerFile = "interface/obj/CCBTutorialFingerArrowObj.ccbi";
constexpr int kPageCount = 5;
constexpr float kPageChangeLength = 150.f;
const CCRect kPageTouchRect(0, 140, 320, 116);

const char* const kPageMarkNames[kPageCount] = {"_ccbSpritePageOn1", "_ccbSpritePageOn2", "_ccbSpritePageOn3",
                                                "_ccbSpritePageOn4", "_ccbSpritePageOn5"};

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

// A team member's save record as the status page's monster record.
savemonsterdata monsterOf(const SaveCharacterData& record)
{
    savemonsterdata monster;
    monster.serialid = std::atoi(record.serialid.c_str());
    monster.lv = record.lv;
    monster.exp = record.exp;
    monster.skill_lv = record.skill_lv;
    monster.skill_exp = record.skill_exp;
    monster.hpPlus = record.hpPlus;
    monster.atkPlus = record.atkPlus;
    monster.healPlus = record.healPlus;
    monster.favorite = record.favorite;
    monster.getnew = record.getnew;
    monster.gettime = record.gettime;
    return monster;
}

void removeWithTexture(CCNode* owner, CCSprite* sprite)
{
    if (!sprite) {
        return;
    }
    CCTexture2D* texture = sprite->getTexture();
    if (sprite->getParent() == owner) {
        owner->removeChild(sprite, true);
    } else {
        sprite->removeFromParentAndCleanup(true);
    }
    if (texture) {
        CCTextureCache::sharedTextureCache()->removeTexture(texture);
    }
}

} // namespace

CCBSceneQuestStartCheck::~CCBSceneQuestStartCheck()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_statusParameter);
}

SEL_CCControlHandler CCBSceneQuestStartCheck::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneQuestStartCheck::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedChallenge:", CCBSceneQuestStartCheck::pressedChallenge);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneQuestStartCheck::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbLabelQuestName", _ccbLabelQuestName),
        boundMember("_ccbLabelAreaName", _ccbLabelAreaName),
        boundMember("_ccbLabelConditions", _ccbLabelConditions),
        boundMember("_ccbNodePanel", _ccbNodePanel),
        boundMember("_ccbLayerBlack", _ccbLayerBlack),
        boundMember("m_ccbDeckNode", m_ccbDeckNode),
        boundMember("m_ccbBackButton", m_ccbBackButton),
        boundMember("m_ccbButtonChallenge", m_ccbButtonChallenge),
        boundMember("m_ccbAreaBg", m_ccbAreaBg),
        boundMember("_ccbSpriteAreaAdv", _ccbSpriteAreaAdv),
        boundMember("m_ccbNodeTutorialArrow1", m_ccbNodeTutorialArrow1),
    };
    addBoundMembers(table, kPageMarkNames, m_pageMarks);
    return table;
}

bool CCBSceneQuestStartCheck::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneQuestStartCheck::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneQuestStartCheck::pressedFooterMenu));
    }
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    m_slot = player.teamSlot;
    showPageMark(m_slot);
    addSinglePanel(m_slot);

    bool dummy = false;
    if (CCTexture2D* texture = KvCommon::createAreaBgTexture(DungeonSelect::questId.c_str(), dummy)) {
        if (m_ccbAreaBg) {
            m_ccbAreaBg->setTexture(texture);
            const CCSize size = texture->getContentSize();
            m_ccbAreaBg->setTextureRect(CCRect(0, 0, size.width, size.height));
            if (!dummy) {
                m_ccbAreaBg->setPosition(DungeonSelect::areaMapPos);
                m_ccbAreaBg->setScale(DungeonSelect::areaMapScale);
            }
        }
    }
    const std::string& areaId = DungeonSelect::areaId;
    if (_ccbSpriteAreaAdv && areaId.size() >= 2) {
        std::string head = areaId.substr(0, 2);
        for (char& c : head) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        char file[128];
        std::snprintf(file, sizeof file, kAdvantagePicture, head.c_str(), areaId.substr(2).c_str());
        if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file)) {
            _ccbSpriteAreaAdv->setTexture(texture);
            const CCSize size = texture->getContentSize();
            _ccbSpriteAreaAdv->setTextureRect(CCRect(0, 0, size.width, size.height));
        }
    }

    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    const std::string& questId = DungeonSelect::questId;
    const bool special = !questId.empty() && KvCommon::isSpecialQuestId(questId.c_str());
    if (!questId.empty()) {
        if (special) {
            MasterSpecialQuestData quest;
            if (master->getSpecialQuestData(questId.c_str(), &quest)) {
                setText(_ccbLabelQuestName, quest.name);
            }
        } else {
            MasterQuestData quest;
            if (master->getQuestData(questId.c_str(), &quest)) {
                setText(_ccbLabelQuestName, quest.name);
            }
        }
    }
    if (!areaId.empty()) {
        if (special) {
            MasterSpecialAreaData area;
            if (master->getSpecialAreaData(areaId.c_str(), &area)) {
                setText(_ccbLabelAreaName, area.name);
                std::string conditions = area.conditions_text == "null" ? "" : area.conditions_text;
                KvCommon::strReplace(conditions, "|", "\n");
                setText(_ccbLabelConditions, conditions);
            }
        } else {
            MasterAreaData area;
            if (master->getAreaData(areaId.c_str(), &area)) {
                setText(_ccbLabelAreaName, area.name);
            }
        }
    }

    if (_ccbLayerBlack && _ccbLayerBlack->getParent()) {
        _ccbLayerBlack->getParent()->reorderChild(_ccbLayerBlack, 1);
    }
    setTouchEnabled(false, false);
    m_tutorialStep = getTutorialStep();
    if (m_tutorialStep == kTutorialStep) {
        setTouchEnabled(false, true);
        if (m_ccbBackButton) {
            m_ccbBackButton->setEnabled(false);
        }
        m_tutorial = true;
    }
}

void CCBSceneQuestStartCheck::onExit()
{
    saveTeamSlot();
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    removeWithTexture(this, m_ccbAreaBg);
    removeWithTexture(this, _ccbSpriteAreaAdv);
    CCBSceneLayer::onExit();
}

void CCBSceneQuestStartCheck::saveTeamSlot()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    if (save->getPlayerData(&player)) {
        player.teamSlot = m_slot;
        save->setPlayerData(&player);
    }
}

void CCBSceneQuestStartCheck::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneQuestStartCheck::setTouchEnabled(bool enabled, bool force)
{
    if (m_tutorial && !force) {
        return;
    }
    CCBSceneLayer::setTouchEnabled(enabled);
    if (m_ccbBackButton) {
        m_ccbBackButton->setTouchEnabled(enabled);
    }
    if (m_ccbButtonChallenge) {
        m_ccbButtonChallenge->setTouchEnabled(enabled);
    }
    setFooterMenuEnabled(enabled);
}

void CCBSceneQuestStartCheck::showPageMark(int page)
{
    for (int i = 0; i < kPageCount; ++i) {
        if (m_pageMarks[i]) {
            m_pageMarks[i]->setVisible(i == page);
        }
    }
}

CCNode* CCBSceneQuestStartCheck::createPanel(int slot)
{
    auto* panel = dynamic_cast<CCBScenePartsQuestPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsQuestPanel::kFile));
    if (!panel) {
        return nullptr;
    }
    SaveTeamData team;
    KvSaveDataManager::sharedSaveDataManager()->getTeamDataFromSlotId(slot, &team);
    panel->init(&team, slot, this);
    return panel;
}

void CCBSceneQuestStartCheck::addSinglePanel(int slot)
{
    if (!_ccbNodePanel) {
        return;
    }
    _ccbNodePanel->removeChildByTag(kPanelTag, true);
    if (CCNode* panel = createPanel(slot)) {
        _ccbNodePanel->addChild(panel, -1, kPanelTag);
    }
}

CCScrollLayer* CCBSceneQuestStartCheck::createScrollPanel(int slot)
{
    CCArray* pages = CCArray::create();
    for (int i = 0; i < kPageCount; ++i) {
        CCLayer* page = CCLayer::create();
        if (CCNode* panel = createPanel(i)) {
            panel->setPosition(_ccbNodePanel ? _ccbNodePanel->getPosition() : CCPoint());
            page->addChild(panel, 0, kPageTag);
        }
        pages->addObject(page);
    }
    CCScrollLayer* layer = CCScrollLayer::nodeWithLayers(pages, 0);
    if (!layer) {
        return nullptr;
    }
    layer->setCollisonRect(kPageTouchRect);
    layer->setDelegate(this);
    layer->selectPage(slot);
    layer->setMinimumTouchLengthToChangePage(kPageChangeLength);
    return layer;
}

void CCBSceneQuestStartCheck::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        if (m_ccbDeckNode && !m_ccbDeckNode->getChildByTag(kPanelTag)) {
            if (_ccbNodePanel) {
                _ccbNodePanel->removeChildByTag(kPanelTag, true);
            }
            m_scrollLayer = createScrollPanel(m_slot);
            if (m_scrollLayer) {
                m_ccbDeckNode->addChild(m_scrollLayer, 0, kPanelTag);
                if (m_tutorial) {
                    m_scrollLayer->setTouchEnabled(false);
                }
            }
        }
        setTouchEnabled(true, false);
        if (m_tutorial && !m_tutorialArrow && m_ccbNodeTutorialArrow1) {
            m_tutorialArrow = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFingerFile);
            if (m_tutorialArrow) {
                m_ccbNodeTutorialArrow1->addChild(m_tutorialArrow);
            }
            if (m_ccbButtonChallenge) {
                m_ccbButtonChallenge->setTouchEnabled(true);
            }
        }
    } else if (timeline == "SceneOut" || timeline == "SceneToStatus" || timeline == "SceneToPuzzle") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}

void CCBSceneQuestStartCheck::scrollLayerScrollingStarted(CCScrollLayer*) { m_scrolling = true; }

void CCBSceneQuestStartCheck::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page)
{
    m_slot = static_cast<int>(page);
    m_scrolling = false;
    showPageMark(m_slot);
}

void CCBSceneQuestStartCheck::thumbnailLongTapEvent(ThumbnailSprite* thumbnail, CCTouch*)
{
    if (!thumbnail || (m_scrollLayer && m_scrollLayer->isMoveScroll()) || m_scrolling ||
        thumbnail->getKind() == ThumbnailSprite::kKindEmpty || m_leaving) {
        return;
    }
    m_leaving = true;
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    const int slot = static_cast<int>(reinterpret_cast<intptr_t>(thumbnail->getUserData()));
    auto* guest = dynamic_cast<CCSaveCharacterData*>(thumbnail->getUserObject());
    if (slot == CCBScenePartsQuestPanel::kGuestSlot && guest) {
        m_statusParameter = CCBSceneStatus::createParameterFromMonsterData(monsterOf(guest->data), kQuestStartCheckSceneFile, "SceneIdle");
    } else {
        m_statusParameter =
            CCBSceneStatus::createParameterFromInventoryId(thumbnail->getInventoryId(), kQuestStartCheckSceneFile, "SceneIdle", false);
    }
    if (m_statusParameter) {
        m_statusParameter->retain();
    }
    m_nextSceneName = "CCBSceneStatus.ccbi";
    setFooterMenuEnabled(false);
    runTimeline("SceneToStatus");
}

void CCBSceneQuestStartCheck::changeScene(const char* file, const char* timeline)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    if (m_ccbDeckNode && m_ccbDeckNode->isVisible()) {
        m_ccbDeckNode->setVisible(false);
    }
    m_nextSceneName = file ? file : "";
    if (m_scrollLayer) {
        m_slot = static_cast<int>(m_scrollLayer->getCurrentScreen());
    }
    addSinglePanel(m_slot);
    saveTeamSlot();
    setFooterMenuEnabled(false);
    runTimeline(timeline);
    setTouchEnabled(false, false);
}

void CCBSceneQuestStartCheck::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (m_ccbDeckNode) {
        m_ccbDeckNode->setVisible(false);
    }
    changeScene("CCBSceneQuestFriendHelp.ccbi", "SceneOut");
}

void CCBSceneQuestStartCheck::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    changeScene(file ? file : "", "SceneOut");
}

void CCBSceneQuestStartCheck::sendStepAnime()
{
    picojson::array areas;
    for (const std::string& area : AreaStepAnime::areaStepAnimeList) {
        areas.push_back(picojson::value(area));
    }
    picojson::object body;
    body["stepanime"] = picojson::value(areas);
    httpRequest(kStepAnimePath, &body, this, callfuncND_selector(CCBSceneQuestStartCheck::onStepAnimeCompleted));
}

void CCBSceneQuestStartCheck::pressedChallenge(CCObject*, CCControlEvent)
{
    setFooterMenuEnabled(false);
    setTouchEnabled(false, false);
    sendStepAnime();
    setTouchEnabled(false, true);
    if (m_tutorialArrow) {
        m_tutorialArrow->removeFromParentAndCleanup(true);
        m_tutorialArrow = nullptr;
    }
}

void CCBSceneQuestStartCheck::onStepAnimeCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (m_waitShown) {
        m_waitShown = false;
        closeConnectionDialog();
    }
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    AreaStepAnime::clear();
    changeScene("CCBSceneQuestStartAreaStory.ccbi", "SceneOut");
}

void CCBSceneQuestStartCheck::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "http_errdig_ok") {
        return;
    }
    if (getLastRequestPath() != kStepAnimePath) {
        return;
    }
    sendStepAnime();
    // The extra wait indicator is balanced in the completion, so it never outlives the request.
    if (!m_waitShown) {
        m_waitShown = true;
        openConnectionDialog(1.0f);
    }
}
