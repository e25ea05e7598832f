#include "ccb/scene/CCBSceneTeam.h"

#include <climits>
#include <cstdio>

#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsTeamPanel.h"
#include "common/CCLocalizedString.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/TeamParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

int CCBSceneTeam::m_nSlot = 0;
int CCBSceneTeam::m_nFirstSlot = 0;
bool CCBSceneTeam::m_bChangeTeamData = false;
int CCBSceneTeam::m_selectCastType = -1;
int CCBSceneTeam::m_selectMemberId = -1;
const char* const CCBSceneTeam::kLeftArrowFile = "interface/obj/CCBTeamArrowLObj.ccbi";
const char* const CCBSceneTeam::kRightArrowFile = "interface/obj/CCBTeamArrowRObj.ccbi";

namespace {

const char* const kChangePartyPath = "box/changeparty";
const char* const kTeamSceneFile = "CCBSceneTeam.ccbi";
const char* const kPickerFile = "CCBSceneTeamSelect.ccbi";
const char* const kPageMarkNames[CCBSceneTeam::kSlotCount] = {
    "_ccbSpritePageOn1", "_ccbSpritePageOn2", "_ccbSpritePageOn3", "_ccbSpritePageOn4", "_ccbSpritePageOn5"};
constexpr int kTutorialDone = 100;
constexpr float kPageChangeLength = 150.f;
const CCRect kCarouselRect(0, 92, 320, 258);

SaveTeamData* localTeams()
{
    static SaveTeamData teams[CCBSceneTeam::kSlotCount];
    return teams;
}

int* position(SaveTeamData& team, int castType)
{
    int* const all[] = {&team.leader, &team.member1, &team.member2, &team.member3, &team.member4};
    return castType >= 0 && castType < 5 ? all[castType] : nullptr;
}

} // namespace

CCBSceneTeam::~CCBSceneTeam()
{
    if (m_dialog && m_dialog->getDelegate() == this) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

// ---- The working copy ----

bool CCBSceneTeam::checkMemberByInventoryId(int inventoryId)
{
    return KvSaveDataManager::sharedSaveDataManager()->isInSavedTeam(inventoryId);
}

bool CCBSceneTeam::getLocalTeamData(int slot, SaveTeamData& data)
{
    if (slot < 0 || slot >= kSlotCount) {
        return false;
    }
    data = localTeams()[slot];
    return true;
}

void CCBSceneTeam::setLocalTeamData(int slot, const SaveTeamData& data)
{
    if (slot >= 0 && slot < kSlotCount) {
        localTeams()[slot] = data;
    }
}

void CCBSceneTeam::changeMember(int inventoryId)
{
    if (m_nSlot < 0 || m_nSlot >= kSlotCount) {
        return;
    }
    SaveTeamData& team = localTeams()[m_nSlot];
    int* place = position(team, m_selectCastType);
    if (!place) {
        return;
    }
    const int before = *place;
    *place = inventoryId;
    if (team.leader == -1) {
        CCLog("changeMember: the team of slot %d has no leader", m_nSlot);
    }
    if (before != inventoryId) {
        m_bChangeTeamData = true;
    }
}

void CCBSceneTeam::resetMember(int slot)
{
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    SaveTeamData& team = localTeams()[slot];
    team.member1 = team.member2 = team.member3 = team.member4 = -1;
    m_bChangeTeamData = true;
}

bool CCBSceneTeam::checkOverCost()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        TeamParameter* parameter = new TeamParameter();
        parameter->calcTeamParameter(&localTeams()[slot]);
        const bool over = parameter->getTotalUserCost() < parameter->getTotalCost();
        parameter->release();
        if (over) {
            setFooterMenuEnabled(false);
            return true;
        }
    }
    return false;
}

// ---- Scene ----

SEL_CCControlHandler CCBSceneTeam::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedReset:", CCBSceneTeam::pressedReset);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneTeam::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneTeam::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbNodePanel", _ccbNodePanel),
        boundMember("_ccbLayerBlack", _ccbLayerBlack),
        boundMember("_ccbNodeArrowLeft", _ccbNodeArrowLeft),
        boundMember("_ccbNodeArrowRight", _ccbNodeArrowRight),
        boundMember("_ccbButtonReset", _ccbButtonReset),
        boundMember("_ccbButtonBack", _ccbButtonBack),
        boundMember("_ccbTutorialArrowNode", _ccbTutorialArrowNode),
    };
    addBoundMembers(table, kPageMarkNames, m_pageMarks);
    return table;
}

bool CCBSceneTeam::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneTeam::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneTeam::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MONSTER_PARTY");
    }
    auto* fresh = dynamic_cast<CCInteger*>(getSceneParameter());
    if (fresh && fresh->getValue() == 1) {
        KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
        SavePlayerData player;
        save->getPlayerData(&player);
        m_nSlot = m_nFirstSlot = player.teamSlot;
        m_bChangeTeamData = false;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            SaveTeamData team;
            save->getTeamDataFromSlotId(slot, &team);
            localTeams()[slot] = team;
        }
    }
    showPageMark(m_nSlot);
    addStaticPanel(m_nSlot);
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    const struct {
        const char* file;
        CCNode* place;
        CCNode** arrow;
    } arrows[] = {{kLeftArrowFile, _ccbNodeArrowLeft, &m_arrowLeft}, {kRightArrowFile, _ccbNodeArrowRight, &m_arrowRight}};
    for (const auto& a : arrows) {
        *a.arrow = manager->readCCBFromFile(a.file);
        if (*a.arrow) {
            if (a.place) {
                (*a.arrow)->setPosition(a.place->getPosition());
            }
            (*a.arrow)->setVisible(false);
            addChild(*a.arrow, 1, kArrowTag);
        }
    }
    if (_ccbLayerBlack && _ccbLayerBlack->getParent()) {
        _ccbLayerBlack->getParent()->reorderChild(_ccbLayerBlack, 1);
    }
    if (_ccbHeader && _ccbHeader->getParent()) {
        _ccbHeader->getParent()->reorderChild(_ccbHeader, 3);
    }
    setTouchEnabled(false);
    if (getTutorialStep() < kTutorialDone) {
        setFooterMenuEnabled(false);
        if (_ccbButtonReset) {
            _ccbButtonReset->setEnabled(false);
        }
        if (_ccbButtonBack) {
            _ccbButtonBack->setEnabled(false);
        }
    }
}

void CCBSceneTeam::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneTeam::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneTeam::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    setFooterMenuEnabled(enabled);
    if (CCScrollLayer* carousel = getCarousel()) {
        carousel->setTouchEnabled(enabled);
    }
    if (_ccbButtonReset) {
        _ccbButtonReset->setTouchEnabled(enabled);
    }
    if (_ccbButtonBack) {
        _ccbButtonBack->setTouchEnabled(enabled);
    }
}

CCScrollLayer* CCBSceneTeam::getCarousel() const { return dynamic_cast<CCScrollLayer*>(getChildByTag(kPanelTag)); }

CCNode* CCBSceneTeam::createPanel(int slot)
{
    auto* panel = dynamic_cast<CCBScenePartsTeamPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsTeamPanel::kFile));
    if (panel) {
        panel->init(localTeams()[slot], slot, this);
    }
    return panel;
}

void CCBSceneTeam::addStaticPanel(int slot)
{
    if (!_ccbNodePanel) {
        return;
    }
    _ccbNodePanel->removeChildByTag(kPanelTag, true);
    if (CCNode* panel = createPanel(slot)) {
        _ccbNodePanel->addChild(panel, -1, kPanelTag);
    }
}

void CCBSceneTeam::showPageMark(int page)
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (m_pageMarks[i]) {
            m_pageMarks[i]->setVisible(i == page);
        }
    }
}

void CCBSceneTeam::updateArrows()
{
    if (m_arrowLeft) {
        m_arrowLeft->setVisible(m_nSlot != 0);
    }
    if (m_arrowRight) {
        m_arrowRight->setVisible(m_nSlot != kSlotCount - 1);
    }
}

void CCBSceneTeam::refreshPanels()
{
    CCScrollLayer* carousel = getCarousel();
    CCArray* pages = carousel ? carousel->getChildren() : nullptr;
    for (unsigned int i = 0; pages && i < pages->count() && i < kSlotCount; ++i) {
        auto* page = static_cast<CCNode*>(pages->objectAtIndex(i));
        if (auto* panel = dynamic_cast<CCBScenePartsTeamPanel*>(page->getChildByTag(kPageTag))) {
            panel->refresh(localTeams()[i], static_cast<int>(i));
        }
    }
}

void CCBSceneTeam::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (timeline == "SceneIdle") {
        if (!getCarousel()) {
            if (_ccbNodePanel) {
                _ccbNodePanel->removeChildByTag(kPanelTag, true);
            }
            CCArray* pages = CCArray::create();
            for (int slot = 0; slot < kSlotCount; ++slot) {
                CCLayer* page = CCLayer::create();
                if (CCNode* panel = createPanel(slot)) {
                    panel->setPosition(_ccbNodePanel ? _ccbNodePanel->getPosition() : CCPoint());
                    page->addChild(panel, 0, kPageTag);
                }
                pages->addObject(page);
            }
            if (CCScrollLayer* carousel = CCScrollLayer::nodeWithLayers(pages, 0)) {
                carousel->setCollisonRect(kCarouselRect);
                carousel->setDelegate(this);
                carousel->selectPage(m_nSlot);
                carousel->setMinimumTouchLengthToChangePage(kPageChangeLength);
                addChild(carousel, 0, kPanelTag);
            }
            if (_ccbFooter && _ccbFooter->getParent()) {
                _ccbFooter->getParent()->reorderChild(_ccbFooter, 1);
            }
        }
        setTouchEnabled(true);
        updateArrows();
        checkOverCost();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (!isChanged()) {
            manager->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
        } else if (m_nextSceneName != kPickerFile) {
            runTimeline("SceneSave");
        } else {
            manager->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        }
    } else if (timeline == "SceneToStatus") {
        manager->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    } else if (timeline == "SceneSave") {
        sendChangeParty();
    }
}

void CCBSceneTeam::sendChangeParty()
{
    picojson::object slots;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SaveTeamData& team = localTeams()[slot];
        picojson::object entry;
        entry["leader"] = picojson::value(static_cast<double>(team.leader));
        entry["member1"] = picojson::value(static_cast<double>(team.member1));
        entry["member2"] = picojson::value(static_cast<double>(team.member2));
        entry["member3"] = picojson::value(static_cast<double>(team.member3));
        entry["member4"] = picojson::value(static_cast<double>(team.member4));
        char key[16];
        std::snprintf(key, sizeof key, "%04d", slot);
        slots[key] = picojson::value(entry);
    }
    char selected[16];
    std::snprintf(selected, sizeof selected, "%04d", m_nSlot);
    picojson::object body;
    body["changeparty"] = picojson::value(slots);
    body["select_party"] = picojson::value(std::string(selected));
    httpRequest(kChangePartyPath, &body, this, callfuncND_selector(CCBSceneTeam::onHttpRequestCompleted));
}

void CCBSceneTeam::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        save->setTeamDataFromSlotId(slot, &localTeams()[slot]);
    }
    SavePlayerData player;
    if (save->getPlayerData(&player)) {
        player.teamSlot = m_nSlot;
        save->setPlayerData(&player);
    }
    save->serialize();
    m_bChangeTeamData = false;
    m_nFirstSlot = m_nSlot;
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
}

void CCBSceneTeam::scrollLayerScrollingStarted(CCScrollLayer*)
{
    m_scrolling = true;
    if (m_arrowLeft) {
        m_arrowLeft->setVisible(false);
    }
    if (m_arrowRight) {
        m_arrowRight->setVisible(false);
    }
}

void CCBSceneTeam::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page)
{
    m_scrolling = false;
    m_nSlot = static_cast<int>(page);
    updateArrows();
    showPageMark(m_nSlot);
}

void CCBSceneTeam::thumbnailTapEvent(ThumbnailSprite* thumbnail, CCTouch*)
{
    if (!thumbnail || !isTouchEnabled() || m_scrolling) {
        return;
    }
    m_selectCastType = static_cast<int>(reinterpret_cast<intptr_t>(thumbnail->getUserData()));
    if (int* place = position(localTeams()[m_nSlot], m_selectCastType)) {
        m_selectMemberId = *place;
    }
    changeScene(kPickerFile);
}

void CCBSceneTeam::thumbnailLongTapEvent(ThumbnailSprite* thumbnail, CCTouch*)
{
    if (!thumbnail || !isTouchEnabled() || m_scrolling || thumbnail->getKind() == ThumbnailSprite::kKindEmpty) {
        return;
    }
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    m_statusParameter =
        CCBSceneStatus::createParameterFromInventoryId(thumbnail->getInventoryId(), kTeamSceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    setTouchEnabled(false);
    runTimeline("SceneToStatus");
}

void CCBSceneTeam::changeScene(const char* name)
{
    CCScrollLayer* carousel = getCarousel();
    if (!carousel) {
        return;
    }
    m_nextSceneName = name ? name : "";
    m_nSlot = static_cast<int>(carousel->getCurrentScreen());
    carousel->removeFromParentAndCleanup(true);
    addStaticPanel(m_nSlot);
    runTimeline(sceneOutTimeline(m_nextSceneName));
    if (m_arrowLeft) {
        m_arrowLeft->setVisible(false);
    }
    if (m_arrowRight) {
        m_arrowRight->setVisible(false);
    }
    setTouchEnabled(false);
}

void CCBSceneTeam::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    changeScene(file ? file : "");
}

void CCBSceneTeam::openDialog(DialogObj* dialog)
{
    if (m_dialog) {
        m_dialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_dialog);
    }
    m_dialog = dialog;
    m_dialog->retain();
    m_dialog->setDelegate(this);
    m_dialog->setPosition(CCPoint(160, 240));
    addChild(m_dialog, INT_MAX);
    m_dialog->open();
}

void CCBSceneTeam::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (checkOverCost()) {
        DialogObj* dialog = DialogObj::dialogWithFrameNode(this, 1);
        dialog->addItemString(text("CCBSCENETEAM_282_0"), "info_1");
        dialog->addItemString(text("CCBSCENETEAM_283_0"), "info_2");
        DialogCustomBtnSeting buttons[] = {{"OK", "ok", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
        dialog->addItemButtonGroupSetings(buttons, 1, "button");
        openDialog(dialog);
        setTouchEnabled(false);
        return;
    }
    if (_ccbTutorialArrowNode) {
        if (_ccbTutorialArrowNode->getParent()) {
            _ccbTutorialArrowNode->getParent()->reorderChild(_ccbTutorialArrowNode, 0);
        }
        _ccbTutorialArrowNode->setVisible(false);
    }
    changeScene("CCBSceneWarrior.ccbi");
}

void CCBSceneTeam::pressedReset(CCObject*, CCControlEvent)
{
    if (!isTouchEnabled()) {
        return;
    }
    playSE("se_00001");
    DialogObj* dialog = DialogObj::dialogWithFrameNode(this, 1);
    dialog->addItemString(text("CCBSCENETEAM_544_0"), "info_1");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_131_0"), "yes", "interface/dialog/CCBDialogBtnStrongObj.ccbi"},
        {text("DIALOGITEMTEXT_132_0"), "no", "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    openDialog(dialog);
    setTouchEnabled(false);
}

void CCBSceneTeam::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        runTimeline("SceneIn");
    } else if (name == "yes") {
        playSE("se_00001");
        resetMember(m_nSlot);
        refreshPanels();
    } else if (name == "ok") {
        playSE("se_00001");
    }
    if (m_dialog && m_dialog->isOpen()) {
        m_dialog->close();
    }
}

void CCBSceneTeam::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    setTouchEnabled(true);
    checkOverCost();
}
