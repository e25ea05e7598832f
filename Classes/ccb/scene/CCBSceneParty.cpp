#include "ccb/scene/CCBSceneParty.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogSlot.h"
#include "ccb/scene/CCBScenePartyAllSelect.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPartyPanel.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using dialog_slot::closeDialog;
using dialog_slot::isOpen;

namespace {

int* placeOf(SavePartyData& party, int position)
{
    int* places[CCBSceneParty::kPlaceCount] = {&party.leader, &party.member1, &party.member2, &party.member3,
                                               &party.member4};
    return places[position];
}

bool validSlot(int slot) { return slot >= 0 && slot < CCBSceneParty::kSlotCount; }

} // namespace

SavePartyData CCBSceneParty::m_localPartyData[kSlotCount];
int CCBSceneParty::m_nSlot = 0;
int CCBSceneParty::m_nFirstSlot = 0;
bool CCBSceneParty::m_bChangePartyData = false;
int CCBSceneParty::m_selectCastType = -1;
int CCBSceneParty::m_selectMemberId = -1;

bool CCBSceneParty::getLocalPartyData(int slot, SavePartyData* data)
{
    if (!validSlot(slot) || !data) {
        return false;
    }
    *data = m_localPartyData[slot];
    return true;
}

void CCBSceneParty::setLocalPartyData(int slot, const SavePartyData& data)
{
    if (validSlot(slot)) {
        m_localPartyData[slot] = data;
    }
}

void CCBSceneParty::loadLocalPartyData()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        save->getPartyDataFromSlotId(slot, &m_localPartyData[slot]);
    }
}

bool CCBSceneParty::checkMemberByInventoryId(int inventoryId)
{
    return KvSaveDataManager::sharedSaveDataManager()->isInSavedParty(inventoryId);
}

bool CCBSceneParty::setInventoryId2Local(int inventoryId, int slot, int position)
{
    const bool member = checkMemberByInventoryId(inventoryId);
    if (!member && validSlot(slot) && position >= 0 && position < kPlaceCount) {
        *placeOf(m_localPartyData[slot], position) = inventoryId;
    }
    return member;
}

void CCBSceneParty::changeMember(int inventoryId)
{
    if (!validSlot(m_nSlot) || m_selectCastType < 0 || m_selectCastType >= kPlaceCount) {
        return;
    }
    SavePartyData& party = m_localPartyData[m_nSlot];
    int* place = placeOf(party, m_selectCastType);
    if (*place != inventoryId) {
        *place = inventoryId;
        m_bChangePartyData = true;
        KvCommon::calcPartyTotalStatus(party);
    }
}

void CCBSceneParty::changeMember(const std::vector<CCSpriteMonsterIcon*>& icons)
{
    if (!validSlot(m_nSlot)) {
        return;
    }
    SavePartyData& party = m_localPartyData[m_nSlot];
    const SavePartyData before = party;
    for (int position = 0; position < kPlaceCount; ++position) {
        int id = -1;
        if (position < static_cast<int>(icons.size()) && icons[position]) {
            id = icons[position]->getInventoryId();
        }
        *placeOf(party, position) = id;
    }
    if (party.leader == -1) {
        engine::Log::writef(engine::LogLevel::Error, "party", "changeMember: the party has no leader");
    }
    for (int position = 0; position < kPlaceCount; ++position) {
        if (before.place(position) != party.place(position)) {
            m_bChangePartyData = true;
            KvCommon::calcPartyTotalStatus(party);
            break;
        }
    }
}

void CCBSceneParty::resetMember(int slot)
{
    if (!validSlot(slot)) {
        return;
    }
    for (int position = 0; position < kPlaceCount; ++position) {
        *placeOf(m_localPartyData[slot], position) = -1;
    }
    m_bChangePartyData = true;
}

bool CCBSceneParty::checkSetLeader()
{
    for (const SavePartyData& party : m_localPartyData) {
        if (party.leader == -1) {
            return false;
        }
    }
    return true;
}

void CCBSceneParty::createPostData(picojson::object& body)
{
    static const char* const kPlaces[kPlaceCount] = {"leader", "member1", "member2", "member3", "member4"};
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    picojson::object parties;
    char key[16];
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SavePartyData& party = m_localPartyData[slot];
        if (party.leader == -1) {
            SavePartyData saved;
            save->getPartyDataMemberFromSlotId(slot, &saved);
            party.leader = saved.leader;
        }
        picojson::object entry;
        for (int position = 0; position < kPlaceCount; ++position) {
            entry[kPlaces[position]] = picojson::value(static_cast<double>(party.place(position)));
        }
        std::snprintf(key, sizeof key, "%04d", slot);
        parties[key] = picojson::value(entry);
    }
    body["changeparty"] = picojson::value(parties);
    std::snprintf(key, sizeof key, "%04d", m_nSlot);
    body["select_party"] = picojson::value(std::string(key));
}

void CCBSceneParty::storeSaveReply(const picojson::object& response)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        save->setPartyDataFromSlotId(slot, &m_localPartyData[slot]);
    }
    PvpSetupManager::createInstance()->setPlayerTeamArrayData(response);
    PvpSetupManager::deleteInstance();
    SavePlayerData player;
    save->getPlayerData(&player);
    player.teamSlot = m_nSlot;
    save->setPlayerData(&player);
    save->serialize();
    m_bChangePartyData = false;
    m_nFirstSlot = m_nSlot;
}

// ---- The scene ----

namespace {

const char* const kPanelFile = "interface/sceneparts/CCBScenePartsPartyPanel.ccbi";
const char* const kMonsterScene = "CCBSceneMonster.ccbi";
constexpr int kTopDialogZ = 2147483647;

// The slot a carousel page shows: 4, 0, 1, 2, 3, 4, 0.
int slotOfPage(int page) { return (page + CCBSceneParty::kSlotCount - 1) % CCBSceneParty::kSlotCount; }

CCBScenePartsPartyPanel* panelOfPage(CCObject* page)
{
    auto* layer = dynamic_cast<CCNode*>(page);
    return layer ? dynamic_cast<CCBScenePartsPartyPanel*>(layer->getChildByTag(CCBSceneParty::kPagePanelTag))
                 : nullptr;
}

} // namespace

CCBSceneParty::~CCBSceneParty()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_nextParameter);
    for (DialogObj* dialog : {m_resetDialog, m_confirmDialog, m_warningDialog}) {
        if (dialog) {
            dialog->setDelegate(nullptr);
            dialog->release();
        }
    }
}

SEL_CCControlHandler CCBSceneParty::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    if (pTarget == this) {
        if (std::strcmp(pSelectorName, "pressedAllChange:") == 0) {
            return cccontrol_selector(CCBSceneParty::pressedAllChangeControl);
        }
        if (std::strcmp(pSelectorName, "pressedAllDelete:") == 0) {
            return cccontrol_selector(CCBSceneParty::pressedReset);
        }
        if (std::strcmp(pSelectorName, "pressedConfirmChange:") == 0) {
            return cccontrol_selector(CCBSceneParty::pressedConfirmChange);
        }
    }
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneParty::boundMembers()
{
    return {
        boundMember("_ccbNodePanel", _ccbNodePanel),
        boundMember("_ccbLayerBlack", _ccbLayerBlack),
        boundMember("_ccbSpritePageOn1", _ccbSpritePageOn[0]),
        boundMember("_ccbSpritePageOn2", _ccbSpritePageOn[1]),
        boundMember("_ccbSpritePageOn3", _ccbSpritePageOn[2]),
        boundMember("_ccbSpritePageOn4", _ccbSpritePageOn[3]),
        boundMember("_ccbSpritePageOn5", _ccbSpritePageOn[4]),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_buttonAllChange", _buttonAllChange),
        boundMember("_ccbPanels", _ccbPanels),
        boundMember("_buttonConfirmChange", _buttonConfirmChange),
        boundMember("_ccbConfirmChangeMessage", _ccbConfirmChangeMessage),
    };
}

bool CCBSceneParty::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneParty::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneParty::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_PARTY");
        _ccbFooter->setAnimation(2);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneParty::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_24_0").c_str());
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(53);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_BOX_PARTY_CHANGE");
        _ccbCaption->setPartyCallback(this, menu_selector(CCBSceneParty::pressedAllChange));
        _ccbCaption->setPartyEnabled(true);
    }
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setEnabled(false);
    }
    auto* fresh = dynamic_cast<CCInteger*>(getSceneParameter());
    if (fresh && fresh->getValue() == 1) {
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        m_nSlot = m_nFirstSlot = player.teamSlot >= 0 && player.teamSlot < kSlotCount ? player.teamSlot : 0;
        m_bChangePartyData = false;
        loadLocalPartyData();
    }
    updatePageInfo(m_nSlot, false);
    if (_ccbNodePanel) {
        if (CCBScenePartsPartyPanel* panel = createTopPanel(m_nSlot)) {
            _ccbNodePanel->addChild(panel, -1, kPanelTag);
        }
    }
    if (_ccbLayerBlack) {
        _ccbLayerBlack->setZOrder(1);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(3);
    }
    createSkillResetDialog();
    setTouchEnabled(false);
    if (getTutorialStep() <= 99) {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->setResetVisible(false);
            _ccbCaption->setBackButtonEnabled(false);
        }
    }
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setTouchPriority(-130);
    }
    checkChanged();
}

void CCBSceneParty::onExit()
{
    if (m_resetDialog) {
        m_resetDialog->removeFromParentAndCleanup(true);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneParty::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (CCScrollLayer* carousel = getCarousel()) {
        carousel->setTouchEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
        _ccbCaption->setTouchEnabled(enabled);
        _ccbCaption->setPartyTouchEnabled(enabled);
    }
}

CCScrollLayer* CCBSceneParty::getCarousel() const
{
    return _ccbPanels ? dynamic_cast<CCScrollLayer*>(_ccbPanels->getChildByTag(kPanelTag)) : nullptr;
}

template <class F> void CCBSceneParty::forEachPanel(F apply)
{
    if (CCScrollLayer* carousel = getCarousel()) {
        CCObject* page = nullptr;
        CCARRAY_FOREACH(carousel->getPages(), page)
        {
            if (CCBScenePartsPartyPanel* panel = panelOfPage(page)) {
                apply(panel);
            }
        }
    }
    if (_ccbNodePanel) {
        if (auto* panel = dynamic_cast<CCBScenePartsPartyPanel*>(_ccbNodePanel->getChildByTag(kPanelTag))) {
            apply(panel);
        }
    }
}

void CCBSceneParty::setArrowsVisible(bool visible)
{
    forEachPanel([visible](CCBScenePartsPartyPanel* panel) {
        for (CCNode* arrow : {static_cast<CCNode*>(panel->getLeftArrow()), static_cast<CCNode*>(panel->getRightArrow())}) {
            if (arrow) {
                arrow->setVisible(visible);
            }
        }
    });
}

CCBScenePartsPartyPanel* CCBSceneParty::createTopPanel(int slot)
{
    if (slot == -1) {
        slot = 4;
    } else if (slot == kSlotCount) {
        slot = 0;
    }
    auto* panel = dynamic_cast<CCBScenePartsPartyPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kPanelFile));
    if (!panel || !validSlot(slot)) {
        return nullptr;
    }
    panel->init(m_localPartyData[slot], slot, this);
    panel->setCallbackFunc(this, static_cast<CCBScenePartsPartyPanel::RemoveCallback>(&CCBSceneParty::pressedRemove));
    return panel;
}

CCScrollLayer* CCBSceneParty::createScrollPanel(int slot)
{
    CCArray* pages = CCArray::create();
    const CCPoint at = _ccbNodePanel ? _ccbNodePanel->getPosition() : CCPoint();
    for (int page = 0; page < kPageCount; ++page) {
        CCLayer* layer = CCLayer::create();
        if (CCBScenePartsPartyPanel* panel = createTopPanel(slotOfPage(page))) {
            panel->setPosition(at);
            layer->addChild(panel, 0, kPagePanelTag);
        }
        pages->addObject(layer);
    }
    CCScrollLayer* carousel = CCScrollLayer::nodeWithLayers(pages, 0);
    if (carousel) {
        carousel->setCollisonRect(CCRect(0, 92, 320, 258));
        carousel->setDelegate(this);
        carousel->selectPage(slot + 1);
        carousel->setMinimumTouchLengthToChangePage(150.f);
    }
    if (_ccbNodePanel) {
        _ccbNodePanel->removeChildByTag(kPanelTag, true);
    }
    return carousel;
}

void CCBSceneParty::refreshScrollPanel()
{
    if (CCScrollLayer* carousel = getCarousel()) {
        for (int page = 0; page < static_cast<int>(carousel->getTotalScreens()); ++page) {
            if (CCBScenePartsPartyPanel* panel = panelOfPage(carousel->getPages()->objectAtIndex(page))) {
                panel->refresh(m_localPartyData[slotOfPage(page)], slotOfPage(page));
            }
        }
    }
}

void CCBSceneParty::updatePageInfo(int page, bool convert)
{
    for (CCSprite* mark : _ccbSpritePageOn) {
        if (mark) {
            mark->setVisible(false);
        }
    }
    if (convert) {
        m_nSlot = slotOfPage(page);
    }
    if (validSlot(m_nSlot) && _ccbSpritePageOn[m_nSlot]) {
        _ccbSpritePageOn[m_nSlot]->setVisible(true);
    }
}

void CCBSceneParty::removeCarousel()
{
    if (_ccbPanels) {
        _ccbPanels->removeChildByTag(kPanelTag, true);
    }
}

void CCBSceneParty::changeScene(const char* name)
{
    m_nextSceneName = name;
    if (CCScrollLayer* carousel = getCarousel()) {
        m_nSlot = slotOfPage(static_cast<int>(carousel->getCurrentScreen()));
    }
    removeCarousel();
    if (_ccbNodePanel) {
        _ccbNodePanel->removeChildByTag(kPanelTag, true);
        if (CCBScenePartsPartyPanel* panel = createTopPanel(m_nSlot)) {
            panel->setRemoveButtonEnabled(false);
            _ccbNodePanel->addChild(panel, -1, kPanelTag);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
}

bool CCBSceneParty::checkChanged()
{
    const bool changed = isChanged();
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setEnabled(changed);
    }
    if (changed) {
        setFooterEnabled(false);
    }
    if (_ccbConfirmChangeMessage) {
        _ccbConfirmChangeMessage->setString(text(changed ? "CCBSCENEPARTY_1278_0" : "CCBSCENEPARTY_1284_0").c_str());
    }
    return changed;
}

void CCBSceneParty::setRemoveButtonEnabled(bool enabled)
{
    forEachPanel([enabled](CCBScenePartsPartyPanel* panel) { panel->setRemoveButtonEnabled(enabled); });
}

void CCBSceneParty::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
    }
}

DialogObj* CCBSceneParty::newDialog(DialogObj*& slot, int z)
{
    return dialog_slot::renew(slot, this, this, z);
}

void CCBSceneParty::createSkillResetDialog()
{
    DialogObj* dialog = newDialog(m_resetDialog, kTopDialogZ);
    dialog->addItemString(text("CCBSCENEPARTY_923_0"), "info_1");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
}

void CCBSceneParty::openConfirmDialog()
{
    if (isOpen(m_confirmDialog)) {
        setTouchEnabled(false);
        if (_buttonConfirmChange) {
            _buttonConfirmChange->setEnabled(false);
        }
        return;
    }
    std::vector<std::string> lines = {"CCBSCENEPARTY_1354_0"};
    if (!checkSetLeader()) {
        lines.push_back("CCBSCENEPARTY_1359_0");
    }
    openChoiceDialog(m_confirmDialog, "CCBSCENEPARTY_1353_0", lines, "confirm");
}

void CCBSceneParty::openWarningDialog()
{
    openChoiceDialog(m_warningDialog, "CCBSCENEPARTY_1310_0", {"CCBSCENEPARTY_1311_0", "CCBSCENEPARTY_1313_0"},
                     "warning");
}

void CCBSceneParty::openChoiceDialog(DialogObj*& slot, const char* title, const std::vector<std::string>& lines,
                                     const std::string& prefix)
{
    DialogObj* dialog = newDialog(slot, 1);
    dialog->addItemTitleString(text(title), "title");
    for (size_t i = 0; i < lines.size(); ++i) {
        dialog->addItemString(text(lines[i].c_str()), "info_" + std::to_string(i + 1));
    }
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), prefix + "_no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), prefix + "_yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    setTouchEnabled(false);
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setEnabled(false);
    }
    setRemoveButtonEnabled(false);
}

void CCBSceneParty::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        if (_ccbPanels && !getCarousel()) {
            if (_ccbNodePanel) {
                _ccbNodePanel->removeChildByTag(kPanelTag, true);
            }
            if (CCScrollLayer* carousel = createScrollPanel(m_nSlot)) {
                _ccbPanels->addChild(carousel, 0, kPanelTag);
            }
            if (_ccbFooter) {
                _ccbFooter->setZOrder(1);
            }
        }
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (isChanged() && m_nextSceneName != "CCBScenePartySelect.ccbi" &&
            m_nextSceneName != "CCBScenePartyAllSelect.ccbi") {
            openWarningDialog();
        } else {
            openNext();
        }
    } else if (timeline == "SceneToStatus") {
        openNext();
    } else if (timeline == "SceneSave") {
        picojson::object body;
        createPostData(body);
        httpRequest("box/changeparty", &body, this, callfuncND_selector(CCBSceneParty::onHttpRequestCompleted));
    }
}

void CCBSceneParty::openNext()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_nextParameter);
}

void CCBSceneParty::scrollLayerScrollingStarted(CCScrollLayer* layer)
{
    (void)layer;
    setKeypadEnabled(false);
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setEnabled(false);
    }
    if (_buttonAllChange) {
        _buttonAllChange->setEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(false);
    }
    m_scrolling = true;
    setArrowsVisible(false);
}

void CCBSceneParty::scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
{
    setKeypadEnabled(true);
    if (m_arrowScroll) {
        setTouchEnabled(true);
    } else {
        playSE("se_00001");
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    m_scrolling = m_arrowScroll = false;
    updatePageInfo(static_cast<int>(page), true);
    if (layer && page == 0) {
        layer->selectPage(kPageCount - 2);
    } else if (layer && page == kPageCount - 1) {
        layer->selectPage(1);
    }
    setArrowsVisible(true);
    if (!isOpen(m_confirmDialog)) {
        if (_buttonAllChange) {
            _buttonAllChange->setEnabled(true);
        }
        checkChanged();
    }
}

void CCBSceneParty::onApplicationResume()
{
    CCBSceneLayer::onApplicationResume();
    if (m_arrowScroll) {
        m_scrolling = m_arrowScroll = false;
        setArrowsVisible(true);
    }
    CCScrollLayer::m_bApplicationResume = true;
}

void CCBSceneParty::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCNode*>(sender);
    CCScrollLayer* carousel = getCarousel();
    if (!icon || !isTouchEnabled()) {
        return;
    }
    const int tag = icon->getTag();
    if (tag == CCBScenePartsPartyPanel::kTagLeftArrow || tag == CCBScenePartsPartyPanel::kTagRightArrow) {
        if (!carousel || carousel->isMoveScroll()) {
            return;
        }
        scrollLayerScrollingStarted(carousel);
        const unsigned int page = carousel->getCurrentScreen();
        if (tag == CCBScenePartsPartyPanel::kTagLeftArrow) {
            carousel->moveToPageWithPreviousPageAction(page - 1);
        } else {
            carousel->moveToPageWithNextPageAction(page + 1);
        }
        setTouchEnabled(false);
        m_arrowScroll = true;
        playSE("se_00001");
        return;
    }
    if (m_scrolling) {
        return;
    }
    m_selectCastType = tag;
    if (tag >= 0 && tag < kPlaceCount) {
        m_selectMemberId = m_localPartyData[m_nSlot].place(tag);
    }
    playSE("se_00001");
    changeScene("CCBScenePartySelect.ccbi");
}

void CCBSceneParty::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCNode*>(sender);
    if (!icon || !isTouchEnabled()) {
        return;
    }
    const int tag = icon->getTag();
    const int iconSlot = static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData()));
    if (iconSlot != m_nSlot || tag == CCBScenePartsPartyPanel::kTagLeftArrow ||
        tag == CCBScenePartsPartyPanel::kTagRightArrow || tag < 0 || tag >= kPlaceCount) {
        return;
    }
    const int id = m_localPartyData[m_nSlot].place(tag);
    if (id == -1) {
        return;
    }
    CC_SAFE_RELEASE_NULL(m_nextParameter);
    m_nextParameter = CCBSceneStatus::createParameterFromInventoryId(id, "CCBSceneParty.ccbi", "SceneIdle", false);
    CC_SAFE_RETAIN(m_nextParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    setTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void CCBSceneParty::pressedRemove(CCControlButton* button)
{
    if (!button) {
        return;
    }
    const int position = button->getTag() - 1;
    if (position < 0 || position >= kPlaceCount) {
        return;
    }
    playSE("se_00001");
    *placeOf(m_localPartyData[m_nSlot], position) = -1;
    forEachPanel([position](CCBScenePartsPartyPanel* panel) { panel->setFadeDisplay(position, false); });
    m_bChangePartyData = true;
    refreshScrollPanel();
    checkChanged();
}

void CCBSceneParty::pressedReset(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (isTouchEnabled()) {
        playSE("se_00001");
        createSkillResetDialog();
        m_resetDialog->open();
        if (_buttonAllChange) {
            _buttonAllChange->setEnabled(false);
        }
    }
    setTouchEnabled(false);
    setRemoveButtonEnabled(false);
}

void CCBSceneParty::pressedAllChange(CCObject* sender)
{
    (void)sender;
    if (isOpen(m_confirmDialog)) {
        return;
    }
    playSE("se_00001");
    CCBScenePartyAllSelect::setPartyData(m_localPartyData[m_nSlot]);
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setEnabled(false);
    }
    changeScene("CCBScenePartyAllSelect.ccbi");
}

void CCBSceneParty::pressedAllChangeControl(CCObject* sender, CCControlEvent event)
{
    (void)event;
    pressedAllChange(sender);
}

void CCBSceneParty::pressedConfirmChange(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (isOpen(m_warningDialog)) {
        return;
    }
    playSE("se_00001");
    openConfirmDialog();
}

void CCBSceneParty::pressedBack(CCObject* sender)
{
    (void)sender;
    if (isChanged()) {
        m_nextSceneName = kMonsterScene;
        setKeypadEnabled(false);
        openWarningDialog();
    } else {
        changeScene(kMonsterScene);
    }
    playSE("se_00003");
}

void CCBSceneParty::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* name = reinterpret_cast<const char*>(target);
    if (!name) {
        return;
    }
    if (isChanged()) {
        m_nextSceneName = name;
        openWarningDialog();
    } else {
        changeScene(name);
    }
}

void CCBSceneParty::keyBackClicked()
{
    setKeypadEnabled(false);
    if (isOpen(m_confirmDialog)) {
        pressedDialogButtonName("confirm_no");
        setKeypadEnabled(true);
    } else if (isOpen(m_warningDialog)) {
        pressedDialogButtonName("warning_no");
        setKeypadEnabled(true);
    } else {
        pressedBack(nullptr);
    }
}

void CCBSceneParty::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "confirm_yes") {
        if (_buttonConfirmChange) {
            _buttonConfirmChange->setEnabled(false);
        }
        closeDialog(m_confirmDialog);
        m_nextSceneName = kMonsterScene;
        m_scrolling = false;
        setKeypadEnabled(false);
        removeCarousel();
        runTimeline("SceneSave");
        playSE("se_00001");
    } else if (name == "confirm_no") {
        if (_buttonConfirmChange) {
            _buttonConfirmChange->setEnabled(false);
        }
        closeDialog(m_confirmDialog);
        setTouchEnabled(true);
        refreshScrollPanel();
        checkChanged();
        playSE("se_00003");
    } else if (name == "warning_yes") {
        closeDialog(m_warningDialog);
        playSE("se_00001");
        openNext();
    } else if (name == "warning_no") {
        closeDialog(m_warningDialog);
        setTouchEnabled(true);
        refreshScrollPanel();
        setKeypadEnabled(true);
        checkChanged();
        playSE("se_00003");
    } else if (name == "http_errdig_ok") {
        closeConnectionErrorDialog();
        m_bChangePartyData = false;
        m_nFirstSlot = m_nSlot;
        m_nextSceneName = "CCBSceneMyPage.ccbi";
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneOut");
        setTouchEnabled(false);
        removeCarousel();
    } else if (name == "yes") {
        playSE("se_00002");
        resetMember(m_nSlot);
        refreshScrollPanel();
        if (_buttonAllChange) {
            _buttonAllChange->setEnabled(true);
        }
        // The emptied slot is a change the confirm button must offer to save.
        checkChanged();
    } else if (name == "no") {
        playSE("se_00003");
        if (_buttonAllChange) {
            _buttonAllChange->setEnabled(true);
        }
        refreshScrollPanel();
    } else if (name != "tutorialButton") {
        playSE("se_00001");
    }
    closeDialog(m_resetDialog);
}

void CCBSceneParty::completeDialogOpen(CCObject* dialog)
{
    CCBSceneLayer::completeDialogOpen(dialog);
    setKeypadEnabled(true);
}

void CCBSceneParty::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    setTouchEnabled(true);
    checkOverCost();
}

void CCBSceneParty::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        closeDialog(m_confirmDialog);
        setKeypadEnabled(true);
        return;
    }
    updateServerData(&reply);
    storeSaveReply(JsonRead::asObject(reply.getRoot()));
    closeDialog(m_confirmDialog);
    setTouchEnabled(true);
    checkChanged();
    openNext();
}

