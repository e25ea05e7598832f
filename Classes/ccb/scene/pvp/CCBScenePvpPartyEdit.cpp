#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogSlot.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"
#include "ccb/scene/pvp/PvpPartyPager.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyEditPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpUnUsedSkill.h"
#include "common/CCLocalizedString.h"
#include "common/LocalizedText.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;
using dialog_slot::closeDialog;
using dialog_slot::isOpen;

const char* const CCBScenePvpPartyEdit::kFile = "pvp/CCBScenePvpPartyEdit.ccbi";
const char* const CCBScenePvpPartyEdit::kTopMenu = "pvp/CCBScenePvpTrialMenu.ccbi";

SavePvpTeamData CCBScenePvpPartyEdit::m_localPvpPartyEditData[kSlotCount];
int CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = 0;
int CCBScenePvpPartyEdit::m_nFirstSlot = 0;
bool CCBScenePvpPartyEdit::m_bChangePartyData = false;
bool CCBScenePvpPartyEdit::m_bChangeStrategy = false;
bool CCBScenePvpPartyEdit::m_bChangeUnUsedSkill = false;
int CCBScenePvpPartyEdit::m_localoldstrategy[kSlotCount * kMemberCount];
int CCBScenePvpPartyEdit::m_selectCastType = -1;
int CCBScenePvpPartyEdit::m_selectMemberId = -1;

namespace {

const char* const kMemberPicker = "pvp/CCBScenePvpPartySelect.ccbi";
const char* const kWholePicker = "pvp/CCBScenePvpPartyAllSelect.ccbi";
constexpr int kTopDialogZ = 2147483647;
constexpr int kConfirmTouchPriority = -130;
constexpr float kPanelsShift = 10.f;
const ccColor3B kRed = {255, 0, 0};
constexpr int kTextLeft = 0;
constexpr int kTextCentre = 1;

using pvpparty::validSlot;

SavePvpTeamData& partyOnScreen()
{
    return CCBScenePvpPartyEdit::m_localPvpPartyEditData[validSlot(CCBScenePvpPartyEdit::m_nPvpPartyEditSlot)
                                                             ? CCBScenePvpPartyEdit::m_nPvpPartyEditSlot
                                                             : 0];
}

// The member's record from the save data, or a cleared one (a free slot) for an unknown id.
savemonsterdata memberRecord(int inventoryId)
{
    savemonsterdata record;
    if (inventoryId < 0 || !KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &record)) {
        return savemonsterdata();
    }
    return record;
}

// The slot a page shows: 4, 0, 1, 2, 3, 4, 0.
int slotOfPage(int page) { return (page + CCBScenePvpPartyEdit::kSlotCount - 1) % CCBScenePvpPartyEdit::kSlotCount; }

CCBScenePartsPvpPartyEditPanel* panelOfPage(CCObject* page)
{
    auto* layer = dynamic_cast<CCNode*>(page);
    return layer ? dynamic_cast<CCBScenePartsPvpPartyEditPanel*>(layer->getChildByTag(CCBScenePvpPartyEdit::kPagePanelTag))
                 : nullptr;
}

int tagOf(CCObject* sender)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    return node ? node->getTag() : -1;
}

} // namespace

// ---- The edit buffer ----

bool CCBScenePvpPartyEdit::getLocalPartyData(int slot, SavePvpTeamData& data)
{
    if (!validSlot(slot)) {
        return false;
    }
    data = m_localPvpPartyEditData[slot];
    return true;
}

void CCBScenePvpPartyEdit::setLocalPartyData(int slot, const SavePvpTeamData& data)
{
    if (validSlot(slot)) {
        m_localPvpPartyEditData[slot] = data;
    }
}

bool CCBScenePvpPartyEdit::checkMemberByInventoryId(int inventoryId)
{
    PvpSetupManager* session = PvpSetupManager::getInstance();
    if (!session || session->isAllEmptyParty() || !validSlot(m_nPvpPartyEditSlot)) {
        return false;
    }
    for (const savemonsterdata& member : m_localPvpPartyEditData[m_nPvpPartyEditSlot].members) {
        if (member.inventoryId == inventoryId) {
            return true;
        }
    }
    return false;
}

void CCBScenePvpPartyEdit::changeMember(int inventoryId)
{
    const int member = m_selectCastType >= 0 && m_selectCastType < kMemberCount ? m_selectCastType : 0;
    SavePvpTeamData& party = partyOnScreen();
    if (party.members[member].inventoryId == inventoryId) {
        return;
    }
    party.members[member] = memberRecord(inventoryId);
    party.setStrategy(member, 0);
    party.unusedSkill[member] = 0;
    m_bChangePartyData = true;
}

void CCBScenePvpPartyEdit::changeMember(const std::vector<int>& inventoryIds)
{
    SavePvpTeamData& party = partyOnScreen();
    const SavePvpTeamData before = party;
    for (int member = 0; member < kMemberCount; ++member) {
        const int id = member < static_cast<int>(inventoryIds.size()) ? inventoryIds[member] : -1;
        int kept = -1;
        for (int old = 0; id != -1 && old < kMemberCount && kept < 0; ++old) {
            if (before.members[old].inventoryId == id) {
                kept = old;
            }
        }
        if (kept >= 0) {
            party.members[member] = before.members[kept];
            party.setStrategy(member, before.strategy(kept));
            party.unusedSkill[member] = before.unusedSkill[kept];
        } else if (id != -1) {
            party.members[member] = memberRecord(id);
            party.setStrategy(member, 0);
            party.unusedSkill[member] = 0;
        } else {
            // A free slot: its old tactic and mask stay, as a cleared party keeps them.
            party.members[member] = savemonsterdata();
        }
        if (party.members[member].inventoryId != before.members[member].inventoryId) {
            m_bChangePartyData = true;
        }
    }
}

void CCBScenePvpPartyEdit::resetMember(int slot)
{
    if (!validSlot(slot)) {
        return;
    }
    for (savemonsterdata& member : m_localPvpPartyEditData[slot].members) {
        member.inventoryId = -1;
    }
    m_bChangePartyData = true;
}

bool CCBScenePvpPartyEdit::checkDuplicateMonster()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    int numbers[kMemberCount] = {};
    const SavePvpTeamData& party = partyOnScreen();
    for (int i = 0; i < kMemberCount; ++i) {
        const int id = party.members[i].inventoryId;
        const int serial = id == -1 ? 0 : save->getSerialIdFromInventoryId(id);
        numbers[i] = serial == 0 ? 0 : master->getMonsterDataRawNo(serial);
        for (int j = 0; j < i; ++j) {
            if (numbers[i] != 0 && numbers[i] == numbers[j]) {
                return true;
            }
        }
    }
    return false;
}

bool CCBScenePvpPartyEdit::checkSetLeader()
{
    for (const SavePvpTeamData& party : m_localPvpPartyEditData) {
        if (party.members[0].inventoryId == -1) {
            return false;
        }
    }
    return true;
}

// ---- Binding and lifecycle ----

CCBScenePvpPartyEdit::~CCBScenePvpPartyEdit()
{
    releaseBoundMembers(boundMembers());
    for (DialogObj* dialog : {m_resetDialog, m_confirmDialog, m_warningDialog}) {
        if (dialog) {
            dialog->setDelegate(nullptr);
            dialog->release();
        }
    }
}

SEL_CCControlHandler CCBScenePvpPartyEdit::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllChange:", CCBScenePvpPartyEdit::pressedAllChangeControl);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllDelete:", CCBScenePvpPartyEdit::pressedReset);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedConfirmChange:", CCBScenePvpPartyEdit::pressedConfirmChange);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBScenePvpPartyEdit::boundMembers()
{
    return {
        boundMember("_buttonAllChange", _buttonAllChange),
        boundMember("_buttonConfirmChange", _buttonConfirmChange),
        boundMember("_ccb_PvpTacticsChange", _ccb_PvpTacticsChange),
        boundMember("_ccb_UnUsedSkill", _ccb_UnUsedSkill),
    };
}

bool CCBScenePvpPartyEdit::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (PvpPartyPagesScene::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBScenePvpPartyEdit::onEnter()
{
    for (int& old : m_localoldstrategy) {
        old = -1;
    }
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    m_session = PvpSetupManager::getInstance();
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpPartyEdit::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_PVP_PARTY_EDIT");
        _ccbFooter->setAnimation(4);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpPartyEdit::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_130_0_135").c_str());
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(61);
        _ccbCaption->setPartyCallback(this, menu_selector(CCBScenePvpPartyEdit::pressedAllChange));
        _ccbCaption->setPartyEnabled(true);
    }
    setConfirmEnabled(false);
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setTouchPriority(kConfirmTouchPriority);
    }
    auto* fresh = dynamic_cast<CCInteger*>(getSceneParameter());
    if (fresh && fresh->getValue() == kFreshEdit) {
        const bool empty = !m_session || m_session->isAllEmptyParty();
        const int selected = m_session && validSlot(m_session->partySlot) ? m_session->partySlot : 0;
        m_nPvpPartyEditSlot = empty ? 0 : selected;
        m_nFirstSlot = empty ? -1 : selected;
        m_bChangePartyData = m_bChangeStrategy = m_bChangeUnUsedSkill = false;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            m_localPvpPartyEditData[slot] = m_session ? m_session->playerParties[slot] : SavePvpTeamData();
        }
    }
    if (!validSlot(m_nPvpPartyEditSlot)) {
        m_nPvpPartyEditSlot = 0;
    }
    showPageMarker(m_nPvpPartyEditSlot);
    setSinglePanel(false);
    raiseBackdrop();
    createResetDialog();
    setTouchEnabled(false);
    if (getTutorialStep() <= 99) {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(false);
            _ccbCaption->setResetVisible(false);
        }
    }
    if (_ccb_PvpTacticsChange) {
        _ccb_PvpTacticsChange->setTarget(this, menu_selector(CCBScenePvpPartyEdit::pressedStrategyEnd));
        _ccb_PvpTacticsChange->setVisible(false);
    }
    if (_ccb_UnUsedSkill) {
        _ccb_UnUsedSkill->setTarget(this, menu_selector(CCBScenePvpPartyEdit::pressedUnUsedSkillEnd));
        _ccb_UnUsedSkill->setVisible(false);
    }
    if (_ccbPanels) {
        _ccbPanels->setPositionY(_ccbPanels->getPositionY() - kPanelsShift);
    }
    if (_ccb_ConfirmRoot) {
        _ccb_ConfirmRoot->setPositionY(_ccb_ConfirmRoot->getPositionY() + kPanelsShift);
    }
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

void CCBScenePvpPartyEdit::onExit()
{
    if (m_resetDialog) {
        m_resetDialog->removeFromParentAndCleanup(true);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCBSceneLayer::onExit();
}

// The scene's own touch switch never registers it: it watches every touch from entry on.
void CCBScenePvpPartyEdit::registerWithTouchDispatcher() {}

bool CCBScenePvpPartyEdit::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CCBScenePvpPartyEdit::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (CCScrollLayer* scroller = getScrollLayer()) {
        scroller->setTouchEnabled(enabled);
    }
    forEachPanel([enabled](CCBScenePartsPvpPartyEditPanel* panel) { panel->setRemoveButtonEnabled(enabled); });
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
        _ccbCaption->setPartyTouchEnabled(enabled);
    }
}

// ---- Panels and the page scroller ----

CCScrollLayer* CCBScenePvpPartyEdit::getScrollLayer() const
{
    return _ccbPanels ? dynamic_cast<CCScrollLayer*>(_ccbPanels->getChildByTag(kPanelTag)) : nullptr;
}

CCBScenePartsPvpPartyEditPanel* CCBScenePvpPartyEdit::getPanelOfSlot(int slot) const
{
    if (CCScrollLayer* scroller = getScrollLayer()) {
        return scroller->getTotalScreens() > static_cast<unsigned>(slot + 1)
                   ? panelOfPage(scroller->getPages()->objectAtIndex(slot + 1))
                   : nullptr;
    }
    return _ccbNodePanel ? dynamic_cast<CCBScenePartsPvpPartyEditPanel*>(_ccbNodePanel->getChildByTag(kPanelTag))
                         : nullptr;
}

template <class F> void CCBScenePvpPartyEdit::forEachPanel(F apply)
{
    if (CCScrollLayer* scroller = getScrollLayer()) {
        CCObject* page = nullptr;
        CCARRAY_FOREACH(scroller->getPages(), page)
        {
            if (CCBScenePartsPvpPartyEditPanel* panel = panelOfPage(page)) {
                apply(panel);
            }
        }
    }
    if (_ccbNodePanel) {
        if (auto* panel = dynamic_cast<CCBScenePartsPvpPartyEditPanel*>(_ccbNodePanel->getChildByTag(kPanelTag))) {
            apply(panel);
        }
    }
}

CCBScenePartsPvpPartyEditPanel* CCBScenePvpPartyEdit::createPanel(int slot)
{
    auto* panel = dynamic_cast<CCBScenePartsPvpPartyEditPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpPartyEditPanel::kFile));
    if (!panel || !validSlot(slot)) {
        return nullptr;
    }
    panel->init(&m_localPvpPartyEditData[slot], slot, this);
    panel->setCallbackFunc(this, menu_selector(CCBScenePvpPartyEdit::pressedRemove));
    panel->setCallbackStrategyFunc(this, menu_selector(CCBScenePvpPartyEdit::pressedStrategy));
    panel->setCallbackSetPartyFunc(this, menu_selector(CCBScenePvpPartyEdit::pressedSetParty));
    panel->setCallbackUnUsedSkillFunc(this, menu_selector(CCBScenePvpPartyEdit::pressedUnUsedSkill));
    panel->setCurrentParty(slot == m_nFirstSlot);
    panel->setPartyButtonEnable(false);
    panel->setPanelToPartyEdit();
    return panel;
}

void CCBScenePvpPartyEdit::setSinglePanel(bool removeButtons)
{
    if (!_ccbNodePanel) {
        return;
    }
    _ccbNodePanel->removeChildByTag(kPanelTag, true);
    if (CCBScenePartsPvpPartyEditPanel* panel = createPanel(m_nPvpPartyEditSlot)) {
        panel->setRemoveButtonEnabled(removeButtons);
        _ccbNodePanel->addChild(panel, -1, kPanelTag);
    }
}

CCScrollLayer* CCBScenePvpPartyEdit::createScrollLayer(int slot)
{
    CCArray* pages = CCArray::create();
    const CCPoint at = _ccbNodePanel ? _ccbNodePanel->getPosition() : CCPoint();
    for (int page = 0; page < kPageCount; ++page) {
        CCLayer* layer = CCLayer::create();
        if (CCBScenePartsPvpPartyEditPanel* panel = createPanel(slotOfPage(page))) {
            panel->setPosition(at);
            layer->addChild(panel, 0, kPagePanelTag);
        }
        pages->addObject(layer);
    }
    CCScrollLayer* scroller = CCScrollLayer::nodeWithLayers(pages, 0);
    if (scroller) {
        scroller->setCollisonRect(CCRect(0, 92, 320, 258));
        scroller->setMinimumTouchLengthToChangePage(150.f);
        scroller->setDelegate(this);
        scroller->selectPage(slot + 1);
    }
    return scroller;
}

void CCBScenePvpPartyEdit::rebuildScrollLayer()
{
    if (!_ccbPanels) {
        return;
    }
    removeScrollLayer();
    if (_ccbNodePanel) {
        _ccbNodePanel->removeChildByTag(kPanelTag, true);
    }
    if (CCScrollLayer* scroller = createScrollLayer(m_nPvpPartyEditSlot)) {
        _ccbPanels->addChild(scroller, 0, kPanelTag);
    }
    if (_ccbFooter) {
        _ccbFooter->setZOrder(1);
    }
}

void CCBScenePvpPartyEdit::refreshPanels()
{
    if (CCScrollLayer* scroller = getScrollLayer()) {
        for (unsigned int page = 0; page < scroller->getTotalScreens(); ++page) {
            if (CCBScenePartsPvpPartyEditPanel* panel = panelOfPage(scroller->getPages()->objectAtIndex(page))) {
                const int slot = slotOfPage(static_cast<int>(page));
                panel->refresh(&m_localPvpPartyEditData[slot], slot);
            }
        }
    }
}

void CCBScenePvpPartyEdit::removeScrollLayer()
{
    if (_ccbPanels) {
        _ccbPanels->removeChildByTag(kPanelTag, true);
    }
}

void CCBScenePvpPartyEdit::setPanelsToPartyEdit()
{
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) { panel->setPanelToPartyEdit(); });
}

void CCBScenePvpPartyEdit::setPanelsToStrategy()
{
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) { panel->setPanelToStrategy(); });
}

void CCBScenePvpPartyEdit::setPanelsToUnUsedSkill()
{
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) { panel->setPanelToUnUsedSkill(); });
}

// ---- Timelines and paging ----

void CCBScenePvpPartyEdit::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setKeypadEnabled(true);
    } else if (timeline == "SceneIdle") {
        if (_ccbPanels && !getScrollLayer()) {
            rebuildScrollLayer();
        }
        checkChanged();
        setKeypadEnabled(true);
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneToStatus") {
        openNext();
    } else if (timeline == "SceneSave") {
        picojson::object body;
        if (m_session) {
            m_session->createPvpChangePartyRequestObject(body, m_localPvpPartyEditData, kSlotCount,
                                                         m_nPvpPartyEditSlot);
        }
        engine::Log::writef(engine::LogLevel::Info, "pvp", "party change %s",
                            picojson::value(body).serialize().c_str());
        httpRequest("pvp/party/changeparty", &body, this,
                    callfuncND_selector(CCBScenePvpPartyEdit::onHttpRequestCompleted));
    }
}

void CCBScenePvpPartyEdit::openNext()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
}

void CCBScenePvpPartyEdit::scrollLayerScrollingStarted(CCScrollLayer*)
{
    m_scrolling = true;
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) {
        panel->setLeftArrowVisible(false);
        panel->setRightArrowVisible(false);
        panel->setScrollMode(true);
    });
}

void CCBScenePvpPartyEdit::scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
{
    setKeypadEnabled(true);
    if (m_arrowScroll) {
        setTouchEnabled(true);
    } else {
        playSE("se_00001");
    }
    m_scrolling = m_arrowScroll = false;
    m_nPvpPartyEditSlot = slotOfPage(static_cast<int>(page));
    if (layer && page == 0) {
        layer->selectPage(kPageCount - 2);
    } else if (layer && page == kPageCount - 1) {
        layer->selectPage(1);
    }
    restorePanelsAfterMove();
    if (!isOpen(m_confirmDialog)) {
        checkChanged();
    }
    showPageMarker(m_nPvpPartyEditSlot);
}

void CCBScenePvpPartyEdit::restorePanelsAfterMove()
{
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) {
        panel->setLeftArrowVisible(true);
        panel->setRightArrowVisible(true);
        panel->setEnabledDisplayButtons(true);
        panel->setRemoveButtonEnabled(true);
        panel->setScrollMode(false);
    });
}

void CCBScenePvpPartyEdit::onApplicationResume()
{
    CCBSceneLayer::onApplicationResume();
    if (m_scrolling || m_arrowScroll) {
        m_scrolling = m_arrowScroll = false;
        restorePanelsAfterMove();
    }
    CCScrollLayer::m_bApplicationResume = true;
}

// ---- Member icons ----

void CCBScenePvpPartyEdit::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCNode*>(sender);
    if (!icon || !isTouchEnabled() || m_scrolling) {
        return;
    }
    const int tag = icon->getTag();
    const int iconSlot = static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData()));
    if (iconSlot != m_nPvpPartyEditSlot) {
        return;
    }
    CCScrollLayer* scroller = getScrollLayer();
    if (tag == CCBScenePartsPvpPartyEditPanel::kTagLeftArrow || tag == CCBScenePartsPvpPartyEditPanel::kTagRightArrow) {
        if (!scroller) {
            return;
        }
        scrollLayerScrollingStarted(scroller);
        const unsigned int page = scroller->getCurrentScreen();
        if (tag == CCBScenePartsPvpPartyEditPanel::kTagLeftArrow) {
            scroller->moveToPageWithPreviousPageAction(page - 1);
        } else {
            scroller->moveToPageWithNextPageAction(page + 1);
        }
        setTouchEnabled(false);
        m_arrowScroll = true;
        playSE("se_00001");
        return;
    }
    if (tag < 0 || tag >= kMemberCount) {
        return;
    }
    m_selectCastType = tag;
    m_selectMemberId = partyOnScreen().members[tag].inventoryId;
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) { panel->setEnabledDisplayButtons(false); });
    playSE("se_00001");
    changeScene(kMemberPicker);
}

void CCBScenePvpPartyEdit::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCNode*>(sender);
    if (!icon || !isTouchEnabled()) {
        return;
    }
    const int tag = icon->getTag();
    const int iconSlot = static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData()));
    if (iconSlot != m_nPvpPartyEditSlot || tag < 0 || tag >= kMemberCount) {
        return;
    }
    const int id = partyOnScreen().members[tag].inventoryId;
    if (id == -1) {
        return;
    }
    runToStatus(CCBSceneStatus::createParameterFromInventoryId(id, kFile, "SceneIdle", false));
}

void CCBScenePvpPartyEdit::changeScene(const char* file)
{
    m_nextSceneName = file;
    if (CCScrollLayer* scroller = getScrollLayer()) {
        m_nPvpPartyEditSlot = slotOfPage(static_cast<int>(scroller->getCurrentScreen()));
    }
    removeScrollLayer();
    setSinglePanel(false);
    runPagesOut();
}

// ---- Remove, tactics and unused skills ----

bool CCBScenePvpPartyEdit::isConfirmPending() const { return m_confirmPending && isOpen(m_confirmDialog); }

void CCBScenePvpPartyEdit::pressedRemove(CCObject* sender)
{
    const int member = tagOf(sender) - 1;
    if (m_leaving || isConfirmPending() || member < 0 || member >= kMemberCount) {
        return;
    }
    playSE("se_00001");
    savemonsterdata& removed = partyOnScreen().members[member];
    if (m_session) {
        for (savemonsterdata& kept : m_session->playerParties[m_nPvpPartyEditSlot].members) {
            if (kept.inventoryId == removed.inventoryId) {
                kept = savemonsterdata();
                break;
            }
        }
    }
    removed = savemonsterdata();
    rebuildScrollLayer();
    m_bChangePartyData = true;
    checkChanged();
}

void CCBScenePvpPartyEdit::setFooterLocked(bool locked)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(!locked);
        _ccbFooter->setMenuItemEnabledForButton(!locked);
    }
}

void CCBScenePvpPartyEdit::setConfirmEnabled(bool enabled)
{
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setEnabled(enabled);
    }
}

void CCBScenePvpPartyEdit::pressedStrategy(CCObject* sender)
{
    if (isConfirmPending()) {
        return;
    }
    playSE("se_00001");
    setKeypadEnabled(false);
    setFooterLocked(true);
    if (!_ccb_PvpTacticsChange) {
        return;
    }
    m_tacticsOpened = true;
    m_editMember = std::max(0, std::min(tagOf(sender) - 1, kMemberCount - 1));
    _ccb_PvpTacticsChange->setSelectedButton(partyOnScreen().strategy(m_editMember));
    _ccb_PvpTacticsChange->setVisible(true);
    if (CCBScenePartsPvpPartyEditPanel* panel = getPanelOfSlot(m_nPvpPartyEditSlot)) {
        panel->setStrategyMode(true, m_editMember, partyOnScreen().strategy(m_editMember));
    }
    beginChooser();
}

void CCBScenePvpPartyEdit::pressedStrategyEnd(CCObject* sender)
{
    playSE("se_00001");
    setKeypadEnabled(true);
    SavePvpTeamData& party = partyOnScreen();
    const int tactic = _ccb_PvpTacticsChange ? _ccb_PvpTacticsChange->getPersonalAI(sender) : 0;
    const int previous = party.strategy(m_editMember);
    party.setStrategy(m_editMember, tactic);
    if (_ccb_PvpTacticsChange) {
        _ccb_PvpTacticsChange->setVisible(false);
    }
    int& old = m_localoldstrategy[m_nPvpPartyEditSlot * kMemberCount + m_editMember];
    if (old == -1) {
        old = previous;
    }
    if (tactic != old) {
        m_bChangeStrategy = true;
    }
    keepConfirmAfterChooser(m_bChangeStrategy);
    if (CCBScenePartsPvpPartyEditPanel* panel = getPanelOfSlot(m_nPvpPartyEditSlot)) {
        panel->setStrategyMode(false, m_editMember, tactic);
    }
    endChooser();
}

void CCBScenePvpPartyEdit::pressedUnUsedSkill(CCObject* sender)
{
    if (isConfirmPending()) {
        return;
    }
    playSE("se_00001");
    setKeypadEnabled(false);
    setFooterLocked(true);
    if (!_ccb_UnUsedSkill) {
        return;
    }
    m_editMember = std::max(0, std::min(tagOf(sender) - 1, kMemberCount - 1));
    const SavePvpTeamData& party = partyOnScreen();
    const savemonsterdata record = memberRecord(party.members[m_editMember].inventoryId);
    _ccb_UnUsedSkill->refresh(record.skill, party.unusedSkill[m_editMember]);
    _ccb_UnUsedSkill->setVisible(true);
    if (CCBScenePartsPvpPartyEditPanel* panel = getPanelOfSlot(m_nPvpPartyEditSlot)) {
        panel->setUnUsedSkillMode(true, m_editMember);
    }
    beginChooser();
}

void CCBScenePvpPartyEdit::pressedUnUsedSkillEnd(CCObject*)
{
    if (isOpen(m_confirmDialog)) {
        return;
    }
    playSE("se_00001");
    setKeypadEnabled(true);
    SavePvpTeamData& party = partyOnScreen();
    const int mask = _ccb_UnUsedSkill ? _ccb_UnUsedSkill->getUnUsedSkillBit() : 0;
    if (mask != party.unusedSkill[m_editMember]) {
        m_bChangeUnUsedSkill = true;
    }
    party.unusedSkill[m_editMember] = mask;
    if (_ccb_UnUsedSkill) {
        _ccb_UnUsedSkill->setVisible(false);
    }
    keepConfirmAfterChooser(m_bChangeUnUsedSkill);
    if (CCBScenePartsPvpPartyEditPanel* panel = getPanelOfSlot(m_nPvpPartyEditSlot)) {
        panel->setUnUsedSkillMode(false, m_editMember);
    }
    endChooser();
}

void CCBScenePvpPartyEdit::beginChooser()
{
    m_confirmWasEnabled = _buttonConfirmChange && _buttonConfirmChange->isEnabled();
    setConfirmEnabled(false);
    if (_ccb_PageRoot) {
        _ccb_PageRoot->setVisible(false);
    }
    setTouchEnabled(false);
}

void CCBScenePvpPartyEdit::keepConfirmAfterChooser(bool changed)
{
    if (m_confirmWasEnabled || changed) {
        m_confirmWasEnabled = true;
        checkChanged();
        setFooterLocked(true);
    }
}

void CCBScenePvpPartyEdit::endChooser()
{
    if (_ccb_PageRoot) {
        _ccb_PageRoot->setVisible(true);
    }
    if (_ccb_ConfirmRoot) {
        _ccb_ConfirmRoot->setVisible(true);
    }
    setTouchEnabled(true);
    if (m_confirmWasEnabled || m_bChangePartyData || m_bChangeStrategy || m_bChangeUnUsedSkill) {
        setFooterLocked(true);
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    }
}

// ---- The change test ----

bool CCBScenePvpPartyEdit::checkChanged()
{
    if (!m_bChangePartyData && !m_bChangeStrategy && !m_bChangeUnUsedSkill && m_nPvpPartyEditSlot == m_nFirstSlot &&
        !m_confirmWasEnabled) {
        setConfirmEnabled(false);
        if (_ccbConfirmChangeMessage) {
            _ccbConfirmChangeMessage->setString(text("CCBSCENEPVPPARTYEDIT_1635_0").c_str());
        }
        return false;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    const char* message = "CCBSCENEPVPPARTYEDIT_1630_0";
    if (partyOnScreen().members[0].inventoryId == -1) {
        setConfirmEnabled(false);
        message = "CCBSCENEPVPPARTYEDIT_1819_0_135";
    } else {
        setConfirmEnabled(true);
        if (checkDuplicateMonster()) {
            message = "CCBSCENEPVPPARTYEDIT_1830_0_135";
        }
    }
    if (_ccbConfirmChangeMessage) {
        _ccbConfirmChangeMessage->setString(text(message).c_str());
    }
    return true;
}

// ---- Dialogs ----

DialogObj* CCBScenePvpPartyEdit::newDialog(DialogObj*& slot, int z)
{
    return dialog_slot::renew(slot, this, this, z);
}

void CCBScenePvpPartyEdit::createResetDialog()
{
    DialogObj* dialog = newDialog(m_resetDialog, kTopDialogZ);
    dialog->addItemString(text("CCBSCENEPVPPARTYEDIT_959_0"), "info_1");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
}

void CCBScenePvpPartyEdit::lockForDialog()
{
    setTouchEnabled(false);
    setFooterLocked(true);
    setConfirmEnabled(false);
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) { panel->setConfirmMode(true); });
    if (m_tacticsOpened && _ccb_PvpTacticsChange) {
        _ccb_PvpTacticsChange->setEnabled(false);
    }
}

void CCBScenePvpPartyEdit::unlockAfterDialog()
{
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setAnimation(4);
    }
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) { panel->setConfirmMode(false); });
    if (m_tacticsOpened && _ccb_PvpTacticsChange) {
        _ccb_PvpTacticsChange->setEnabled(true);
    }
    checkChanged();
}

void CCBScenePvpPartyEdit::openConfirmDialog()
{
    if (isOpen(m_confirmDialog)) {
        setTouchEnabled(false);
        setConfirmEnabled(false);
        return;
    }
    m_confirmWasEnabled = _buttonConfirmChange && _buttonConfirmChange->isEnabled();
    DialogObj* dialog = newDialog(m_confirmDialog, 1);
    dialog->addItemTitleString(text("CCBSCENEPVPPARTYEDIT_1712_0"), kTextLeft, kTextCentre, ccYELLOW, "title");
    dialog->addItemString(text("CCBSCENEPVPPARTYEDIT_1713_0"), kTextCentre, kTextCentre, ccWHITE, "info_1");
    if (checkDuplicateMonster()) {
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
        const bool events = endless && !endless->eventList.empty();
        dialog->addItemString(text(events ? "CCBSCENEPVPPARTYEDIT_1952_0_135" : "CCBSCENEPVPPARTYEDIT_1956_0_135"),
                              kTextCentre, kTextCentre, kRed, "info_2");
    }
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "confirm_no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "confirm_yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    lockForDialog();
}

void CCBScenePvpPartyEdit::openWarningDialog()
{
    m_leaving = false;
    DialogObj* dialog = newDialog(m_warningDialog, 1);
    dialog->addItemTitleString(text("CCBSCENEPVPPARTYEDIT_1664_0"), kTextCentre, kTextCentre, ccYELLOW, "title");
    dialog->addItemString(text("CCBSCENEPVPPARTYEDIT_1665_0"), kTextCentre, kTextCentre, kRed, "info_1");
    dialog->addItemString(text("CCBSCENEPVPPARTYEDIT_1667_0"), kTextCentre, kTextCentre, ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "warning_no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "warning_yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    lockForDialog();
}

// ---- Buttons ----

void CCBScenePvpPartyEdit::pressedReset(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    if (isTouchEnabled()) {
        playSE("se_00001");
        createResetDialog();
        m_resetDialog->open();
        if (_buttonAllChange) {
            _buttonAllChange->setEnabled(false);
        }
    }
    setTouchEnabled(false);
    forEachPanel([](CCBScenePartsPvpPartyEditPanel* panel) { panel->setRemoveButtonEnabled(false); });
}

void CCBScenePvpPartyEdit::pressedAllChange(CCObject*)
{
    if (m_leaving || isOpen(m_confirmDialog)) {
        return;
    }
    playSE("se_00001");
    CCBScenePvpPartyAllSelect::setPartyData(partyOnScreen());
    changeScene(kWholePicker);
}

void CCBScenePvpPartyEdit::pressedAllChangeControl(CCObject* sender, CCControlEvent) { pressedAllChange(sender); }

void CCBScenePvpPartyEdit::pressedSetParty(CCObject* sender) { pressedAllChange(sender); }

void CCBScenePvpPartyEdit::pressedConfirmChange(CCObject*, CCControlEvent)
{
    if (m_leaving || isOpen(m_warningDialog)) {
        return;
    }
    if (checkSetLeader()) {
        playSE("se_00001");
        m_confirmPending = true;
        openConfirmDialog();
    } else {
        m_nextSceneName = kTopMenu;
        openWarningDialog();
    }
}

void CCBScenePvpPartyEdit::pressedBack(CCObject*)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    m_leaving = true;
    if (!checkChanged()) {
        changeScene(kTopMenu);
    } else {
        m_nextSceneName = kTopMenu;
        openWarningDialog();
    }
}

void CCBScenePvpPartyEdit::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* name = reinterpret_cast<const char*>(target);
    if (!name) {
        return;
    }
    if (!checkChanged()) {
        changeScene(name);
    } else {
        m_nextSceneName = name;
        openWarningDialog();
    }
}

void CCBScenePvpPartyEdit::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (isOpen(m_resetDialog)) {
        pressedDialogButtonName("no");
    } else if (isOpen(m_confirmDialog)) {
        pressedDialogButtonName("confirm_no");
    } else if (isOpen(m_warningDialog)) {
        pressedDialogButtonName("warning_no");
    } else {
        pressedBack(nullptr);
    }
}

void CCBScenePvpPartyEdit::pressedDialogButtonName(const std::string& name)
{
    if (m_leaving) {
        return;
    }
    if (name == "http_errdig_ok") {
        closeConnectionErrorDialog();
        runTimeline("SceneIn");
        setConfirmEnabled(true);
        return;
    }
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "confirm_yes") {
        setTouchEnabled(false);
        setKeypadEnabled(false);
        closeDialog(m_confirmDialog);
        removeScrollLayer();
        setSinglePanel(false);
        m_nextSceneName = kTopMenu;
        runTimeline("SceneSave");
        playSE("se_00001");
    } else if (name == "confirm_no") {
        closeDialog(m_confirmDialog);
        m_confirmPending = false;
        const bool wasEnabled = m_confirmWasEnabled;
        unlockAfterDialog();
        setConfirmEnabled(wasEnabled);
        playSE("se_00003");
    } else if (name == "warning_yes") {
        closeDialog(m_warningDialog);
        playSE("se_00001");
        openNext();
    } else if (name == "warning_no") {
        closeDialog(m_warningDialog);
        unlockAfterDialog();
        playSE("se_00003");
    } else if (name == "yes") {
        playSE("se_00002");
        resetMember(m_nPvpPartyEditSlot);
        refreshPanels();
        if (_buttonAllChange) {
            _buttonAllChange->setEnabled(true);
        }
        setTouchEnabled(true);
    } else if (name == "no") {
        playSE("se_00003");
        if (_buttonAllChange) {
            _buttonAllChange->setEnabled(true);
        }
        refreshPanels();
        setTouchEnabled(true);
    } else if (name != "tutorialButton") {
        playSE("se_00001");
    }
    closeDialog(m_resetDialog);
}

void CCBScenePvpPartyEdit::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        closeDialog(m_confirmDialog);
        return;
    }
    updateServerData(&reply);
    if (m_session) {
        m_session->setPlayerTeamArrayData(m_localPvpPartyEditData, kSlotCount, m_nPvpPartyEditSlot);
    }
    m_bChangePartyData = m_bChangeStrategy = m_bChangeUnUsedSkill = false;
    m_nFirstSlot = m_nPvpPartyEditSlot;
    m_confirmWasEnabled = false;
    closeDialog(m_confirmDialog);
    checkChanged();
    openNext();
}
