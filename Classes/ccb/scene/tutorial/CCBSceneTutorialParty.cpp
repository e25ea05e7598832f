#include "ccb/scene/tutorial/CCBSceneTutorialParty.h"

#include <climits>
#include <cstdio>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scene/tutorial/TutorialRequestLog.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

const char* const kSelectScene = "CCBSceneTutorialPartySelect.ccbi";
const char* const kHomeScene = "CCBSceneTutorialMyPage.ccbi";
constexpr int kLessonSlot = 30;
constexpr int kLessonResult = 31;
constexpr int kTutorialPartyCaptionIcon = 48;
constexpr int kSlotMessage = 15;
constexpr int kResultMessage = 16;

bool validSlot(int slot) { return slot >= 0 && slot < CCBSceneTutorialParty::kSlotCount; }

int* placeOf(SavePartyData& party, int position)
{
    int* places[CCBSceneTutorialParty::kPlaceCount] = {&party.leader, &party.member1, &party.member2,
                                                       &party.member3, &party.member4};
    return places[position];
}

SavePartyData savedParty(int slot)
{
    SavePartyData party;
    save()->getPartyDataMemberFromSlotId(slot, &party);
    return party;
}

int storedStep()
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    return player.tutorial;
}

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace

SavePartyData CCBSceneTutorialParty::m_localPartyData[kSlotCount];
int CCBSceneTutorialParty::m_nSlot = 0;
int CCBSceneTutorialParty::m_nFirstSlot = 0;
bool CCBSceneTutorialParty::m_bChangePartyData = false;
int CCBSceneTutorialParty::m_selectCastType = -1;
int CCBSceneTutorialParty::m_selectMemberId = -1;

// ---- The working copy ----

bool CCBSceneTutorialParty::getLocalPartyData(int slot, SavePartyData* party)
{
    if (!validSlot(slot) || !party) {
        return false;
    }
    *party = m_localPartyData[slot];
    return true;
}

void CCBSceneTutorialParty::changeMember(int inventoryId)
{
    if (!validSlot(m_nSlot)) {
        return;
    }
    SavePartyData& party = m_localPartyData[m_nSlot];
    if (storedStep() == kLessonSlot) {
        party.member1 = inventoryId;
        m_bChangePartyData = true;
    } else if (m_selectCastType >= 0 && m_selectCastType < kPlaceCount) {
        int* place = placeOf(party, m_selectCastType);
        const int before = *place;
        *place = inventoryId;
        if (party.leader == -1) {
            Log::writef(LogLevel::Error, "tutorial", "changeMember: slot %d has no leader", m_nSlot);
        }
        if (before != inventoryId) {
            m_bChangePartyData = true;
        }
    }
    KvCommon::calcPartyTotalStatus(party);
    save()->setPartyDataFromSlotId(m_nSlot, &party);
}

void CCBSceneTutorialParty::resetMember(int slot)
{
    if (!validSlot(slot)) {
        return;
    }
    for (int position = 1; position < kPlaceCount; ++position) {
        *placeOf(m_localPartyData[slot], position) = -1;
    }
    m_bChangePartyData = true;
}

bool CCBSceneTutorialParty::checkMemberByInventoryId(int inventoryId)
{
    return CCBSceneParty::checkMemberByInventoryId(inventoryId);
}

picojson::object CCBSceneTutorialParty::partyEntry(const SavePartyData& party)
{
    static const char* const kPlaces[kPlaceCount] = {"leader", "member1", "member2", "member3", "member4"};
    picojson::object entry;
    for (int position = 0; position < kPlaceCount; ++position) {
        entry[kPlaces[position]] = picojson::value(static_cast<double>(party.place(position)));
    }
    return entry;
}

void CCBSceneTutorialParty::createPostData(picojson::object& body) const
{
    picojson::object parties;
    char key[16];
    for (int slot = 0; slot < kSlotCount; ++slot) {
        std::snprintf(key, sizeof key, "%04d", slot);
        parties[key] = picojson::value(partyEntry(m_localPartyData[slot]));
    }
    body["changeparty"] = picojson::value(parties);
    std::snprintf(key, sizeof key, "%04d", m_nSlot);
    body["select_party"] = picojson::value(std::string(key));
    if (m_step == 24) {
        body["tutorial"] = picojson::value(25.0);
    }
}

void CCBSceneTutorialParty::storeWorkingCopy()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        save()->setPartyDataFromSlotId(slot, &m_localPartyData[slot]);
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.teamSlot = m_nSlot;
    save()->setPlayerData(&player);
    save()->serialize();
}

// ---- The scene ----

CCBSceneTutorialParty::~CCBSceneTutorialParty()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbFooterTutorial);
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    for (DialogObj* dialog : {m_resetDialog, m_confirmDialog}) {
        if (dialog) {
            dialog->setDelegate(nullptr);
            dialog->release();
        }
    }
}

SEL_CCControlHandler CCBSceneTutorialParty::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedConfirmChange:", CCBSceneTutorialParty::pressedConfirmChange);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneTutorialParty::boundMembers()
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
        boundMember("m_supportMessage", m_supportMessage),
        boundMember("_buttonConfirmChange", _buttonConfirmChange),
        boundMember("_ccbConfirmChangeMessage", _ccbConfirmChangeMessage),
    };
}

bool CCBSceneTutorialParty::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneTutorialParty::onEnter()
{
    CCBSceneLayer::onEnter();
    m_leaving = false;
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    m_step = getTutorialStep();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->registerObserver(this, callfuncO_selector(CCBSceneTutorialParty::pressedFooterMenu));
        _ccbFooterTutorial->setMenuItemEnabled(false);
        _ccbFooterTutorial->setMarqueeText("MS_F_TUTORIAL_QUEST_AREA");
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTutorialParty::pressedBack), nullptr,
                                     menu_selector(CCBSceneTutorialParty::pressedReset));
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_24_0").c_str());
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kTutorialPartyCaptionIcon);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->setGuideText("MS_T_BOX_PARTY_CHANGE");
        _ccbCaption->setGuideVisible(true);
    }

    auto* fresh = dynamic_cast<CCInteger*>(getSceneParameter());
    const bool reload = fresh && fresh->getValue() == 1;
    if (reload) {
        SavePlayerData player;
        save()->getPlayerData(&player);
        m_nSlot = m_nFirstSlot = validSlot(player.teamSlot) ? player.teamSlot : 0;
    }
    updatePageInfo(m_nSlot);
    if (reload) {
        m_bChangePartyData = false;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            m_localPartyData[slot] = savedParty(slot);
        }
    }

    if (_ccbNodePanel) {
        if (CCBScenePartsPartyPanel* panel = createTopPanel(m_nSlot)) {
            _ccbNodePanel->addChild(panel, -1, kPanelTag);
        }
    }
    const float height = designHeight();
    if (m_supportMessage && (height == 480.f || height == 512.f)) {
        m_supportMessage->setPositionY(m_supportMessage->getPositionY() + (height == 480.f ? 5.f : 10.f));
    }
    if (_ccbLayerBlack) {
        _ccbLayerBlack->setZOrder(1);
    }
    createSkillResetDialog();
    setTouchEnabled(false);

    if (m_step == kLessonSlot) {
        if (_ccbCaption) {
            _ccbCaption->setResetVisible(false);
        }
        if (m_supportMessage) {
            m_supportMessage->showMessage(kSlotMessage);
        }
    } else if (m_step == kLessonResult) {
        if (m_supportMessage) {
            m_supportMessage->showMessage(kResultMessage);
        }
        if (validSlot(m_nSlot)) {
            save()->setPartyDataFromSlotId(m_nSlot, &m_localPartyData[m_nSlot]);
        }
        if (_ccbCaption) {
            _ccbCaption->setResetVisible(false);
        }
    }
    setConfirmParentVisible(false);
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setTouchPriority(0);
        _buttonConfirmChange->setEnabled(false);
    }
}

void CCBSceneTutorialParty::onExit()
{
    dropDialog(m_resetDialog);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    CCBSceneLayer::onExit();
}

CCScrollLayer* CCBSceneTutorialParty::getPages() const { return dynamic_cast<CCScrollLayer*>(getChildByTag(kPanelTag)); }

void CCBSceneTutorialParty::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (auto* pages = dynamic_cast<CCLayer*>(getChildByTag(kPanelTag))) {
        pages->setTouchEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setResetEnabled(enabled);
    }
}

void CCBSceneTutorialParty::setConfirmParentVisible(bool visible)
{
    show(_buttonConfirmChange ? _buttonConfirmChange->getParent() : nullptr, visible);
}

void CCBSceneTutorialParty::updatePageInfo(int slot)
{
    for (CCSprite* mark : _ccbSpritePageOn) {
        show(mark, false);
    }
    if (validSlot(slot)) {
        show(_ccbSpritePageOn[slot], true);
    }
}

// ---- Pages ----

CCBScenePartsPartyPanel* CCBSceneTutorialParty::createTopPanel(int slot)
{
    if (!validSlot(slot)) {
        return nullptr;
    }
    auto* panel = dynamic_cast<CCBScenePartsPartyPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPartyPanel::kFile));
    if (!panel) {
        return nullptr;
    }
    panel->init(m_localPartyData[slot], slot, this);
    panel->setEnabledChangeParty(false);
    return panel;
}

CCScrollLayer* CCBSceneTutorialParty::createScrollPanel(int firstPage)
{
    CCArray* pages = CCArray::create();
    const CCPoint at = _ccbNodePanel ? _ccbNodePanel->getPosition() : CCPoint();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        CCLayer* layer = CCLayer::create();
        if (CCBScenePartsPartyPanel* panel = createTopPanel(slot)) {
            panel->setPosition(at);
            layer->addChild(panel, 0, kPagePanelTag);
            if (m_step == kLessonSlot && slot == m_nSlot) {
                const SavePartyData saved = savedParty(slot);
                for (int position = 0; position < kPlaceCount - 1; ++position) {
                    if (saved.place(position) == -1) {
                        panel->addNavigationCursol(position);
                        break;
                    }
                }
            }
        }
        pages->addObject(layer);
    }
    CCScrollLayer* scroll = CCScrollLayer::nodeWithLayers(pages, 0);
    if (scroll) {
        scroll->setCollisonRect(CCRect(0, 92, 320, 258));
        scroll->setDelegate(this);
        scroll->selectPage(firstPage);
        scroll->setMinimumTouchLengthToChangePage(150.f);
    }
    if (_ccbNodePanel) {
        _ccbNodePanel->removeChildByTag(kPanelTag, true);
    }
    if (m_step == kLessonResult && !m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
        m_touchRegistered = true;
    }
    return scroll;
}

void CCBSceneTutorialParty::refreshScrollPanel()
{
    CCScrollLayer* scroll = getPages();
    if (!scroll) {
        return;
    }
    for (int page = 0; page < static_cast<int>(scroll->getTotalScreens()) && page < kSlotCount; ++page) {
        auto* layer = dynamic_cast<CCNode*>(scroll->getPages()->objectAtIndex(page));
        auto* panel = layer ? dynamic_cast<CCBScenePartsPartyPanel*>(layer->getChildByTag(kPagePanelTag)) : nullptr;
        if (panel) {
            panel->refresh(m_localPartyData[page], page);
        }
    }
}

void CCBSceneTutorialParty::scrollLayerScrollingStarted(CCScrollLayer* layer)
{
    (void)layer;
    m_scrolling = true;
    playSE("se_00001");
}

void CCBSceneTutorialParty::scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
{
    (void)layer;
    m_scrolling = false;
    m_nSlot = static_cast<int>(page);
    updatePageInfo(m_nSlot);
}

// ---- Touches ----

void CCBSceneTutorialParty::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node || m_leaving) {
        return;
    }
    if (m_supportMessage && m_supportMessage->isVisible() && m_supportMessage->nextMessage()) {
        return;
    }
    const int tag = node->getTag();
    const SavePartyData saved = savedParty(m_nSlot);
    CCScrollLayer* scroll = getPages();
    if (tag == CCBScenePartsPartyPanel::kTagLeftArrow || tag == CCBScenePartsPartyPanel::kTagRightArrow) {
        if (scroll && !scroll->isMoveScroll()) {
            // The five pages do not wrap: there is no page before the first or after the last.
            const unsigned int page = scroll->getCurrentScreen();
            const bool left = tag == CCBScenePartsPartyPanel::kTagLeftArrow;
            if (left && page > 0) {
                scroll->moveToPageWithPreviousPageAction(page - 1);
                playSE("se_00001");
            } else if (!left && page + 1 < scroll->getTotalScreens()) {
                scroll->moveToPageWithNextPageAction(page + 1);
                playSE("se_00001");
            }
        }
        return;
    }
    if (tag < 0 || tag >= kPlaceCount || m_scrolling) {
        return;
    }
    m_selectCastType = tag;
    m_selectMemberId = saved.place(tag);
    const int before = tag <= 1 ? saved.leader : saved.place(tag - 1);
    if (m_step == kLessonSlot && m_selectMemberId == -1 && before != -1) {
        playSE("se_00001");
        changeScene(kSelectScene);
    }
}

bool CCBSceneTutorialParty::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (m_supportMessage && m_supportMessage->isVisible() && m_supportMessage->nextMessage()) {
        return false;
    }
    if ((m_confirmDialog && m_confirmDialog->isVisible()) || !_buttonConfirmChange ||
        _buttonConfirmChange->isEnabled()) {
        return false;
    }
    setConfirmParentVisible(true);
    _buttonConfirmChange->setEnabled(true);
    addNavigationCursol(_buttonConfirmChange);
    return false;
}

void CCBSceneTutorialParty::addNavigationCursol(CCNode* node)
{
    if (!node) {
        return;
    }
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!cursor) {
        return;
    }
    node->addChild(cursor, 0, kCursorTag);
    if (dynamic_cast<CCControlButton*>(node)) {
        const CCSize size = node->getContentSize();
        cursor->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
        cursor->setCursolFrameSize(CCSize(size.width + 6.f, size.height + 6.f));
    } else {
        cursor->setCursolFrameSize(CCSize(109.f, 41.f));
    }
    cursor->setZOrder(kCursorTag);
}

// ---- Leaving ----

void CCBSceneTutorialParty::changeScene(const char* file)
{
    if (CCScrollLayer* scroll = getPages()) {
        m_leaving = true;
        m_nextSceneName = file;
        m_nSlot = static_cast<int>(scroll->getCurrentScreen());
        removeChildByTag(kPanelTag, true);
        if (_ccbNodePanel) {
            if (CCBScenePartsPartyPanel* panel = createTopPanel(m_nSlot)) {
                _ccbNodePanel->addChild(panel, -1, kPanelTag);
            }
        }
        runTimeline(sceneOutTimeline(m_nextSceneName));
        setTouchEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneTutorialParty::openNext()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_nextParameter);
}

void CCBSceneTutorialParty::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        if (!getPages()) {
            if (_ccbNodePanel) {
                _ccbNodePanel->removeChildByTag(kPanelTag, true);
            }
            if (CCScrollLayer* scroll = createScrollPanel(m_nSlot)) {
                addChild(scroll, 0, kPanelTag);
                scroll->setTouchEnabled(false);
            }
            if (_ccbFooterTutorial) {
                _ccbFooterTutorial->setZOrder(1);
            }
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (!m_bChangePartyData && m_nSlot == m_nFirstSlot) {
            openNext();
        } else if (m_nextSceneName != kSelectScene) {
            runTimeline("SceneSave");
            setConfirmParentVisible(false);
            if (_ccbNodePanel) {
                _ccbNodePanel->removeChildByTag(kPanelTag, true);
            }
        } else {
            openNext();
        }
    } else if (timeline == "SceneToStatus") {
        openNext();
    } else if (timeline == "SceneSave") {
        setTouchEnabled(false);
        picojson::object body;
        createPostData(body);
        tutorial_log::logRequest("box/changeparty", body);
        httpRequest("box/changeparty", &body, this,
                    callfuncND_selector(CCBSceneTutorialParty::onHttpRequestCompleted));
    }
}

void CCBSceneTutorialParty::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    storeWorkingCopy();
    openNext();
}

void CCBSceneTutorialParty::pressedBack(CCObject* sender)
{
    (void)sender;
    playSE("se_00003");
    changeScene("CCBSceneMonster.ccbi");
}

void CCBSceneTutorialParty::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string and opens it itself.
    const char* file = reinterpret_cast<const char*>(target);
    if (!file) {
        return;
    }
    changeScene(file);
    if (m_bChangePartyData || m_nSlot != m_nFirstSlot) {
        storeWorkingCopy();
    }
}

// ---- Dialogs ----

DialogObj* CCBSceneTutorialParty::newDialog(DialogObj*& slot, int z)
{
    DialogObj* dialog = newBaseDialog(slot);
    dialog->setPosition(CCPoint(160.f, 240.f));
    reorderChild(dialog, z);
    return dialog;
}

void CCBSceneTutorialParty::closeDialog(DialogObj* dialog)
{
    if (dialog && dialog->isOpen()) {
        dialog->close();
    }
}

void CCBSceneTutorialParty::createSkillResetDialog()
{
    DialogObj* dialog = newDialog(m_resetDialog, INT_MAX);
    dialog->addItemString(text("CCBSCENETUTORIALPARTY_656_0"), 0, 1, ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
}

void CCBSceneTutorialParty::openDialog()
{
    if (m_resetDialog) {
        m_resetDialog->open();
    }
}

void CCBSceneTutorialParty::pressedReset(CCObject* sender)
{
    (void)sender;
    if (isTouchEnabled()) {
        playSE("se_00001");
        createSkillResetDialog();
        openDialog();
    }
    setTouchEnabled(false);
}

void CCBSceneTutorialParty::pressedConfirmChange(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    openConfirmDialog();
}

void CCBSceneTutorialParty::openConfirmDialog()
{
    if (m_confirmDialog) {
        if (m_confirmDialog->isOpen()) {
            setTouchEnabled(false);
            if (_buttonConfirmChange) {
                _buttonConfirmChange->setEnabled(false);
            }
            return;
        }
        dropDialog(m_confirmDialog);
    }
    if (_buttonConfirmChange) {
        _buttonConfirmChange->removeChildByTag(kCursorTag, true);
    }
    DialogObj* dialog = newDialog(m_confirmDialog, 1);
    dialog->addItemTitleString(text("CCBSCENETUTORIALPARTY_983_0"), 0, 1, ccc3(255, 255, 0), "title");
    dialog->addItemString(text("CCBSCENETUTORIALPARTY_984_0"), 1, 1, ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "confirm_no", kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), "confirm_yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->setButtonEnable("confirm_no", false);
    addNavigationCursol(dialog->getChildContentsByName("confirm_yes"));
    dialog->open();
    setTouchEnabled(false);
    if (_buttonConfirmChange) {
        _buttonConfirmChange->setEnabled(false);
    }
}

void CCBSceneTutorialParty::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        runTimeline("SceneSave");
        setConfirmParentVisible(false);
    } else if (name == "yes") {
        playSE("se_00002");
        resetMember(m_nSlot);
        refreshScrollPanel();
    } else if (name == "ok") {
        playSE("se_00001");
    } else if (name == "no") {
        playSE("se_00003");
    } else if (name == "confirm_yes") {
        playSE("se_00002");
        changeScene(kHomeScene);
        if (m_confirmDialog) {
            m_confirmDialog->setButtonEnable("confirm_yes", false);
            m_confirmDialog->setButtonEnable("confirm_no", false);
        }
        closeDialog(m_confirmDialog);
        closeDialog(m_resetDialog);
        return;
    } else if (name != "tutorialButton") {
        playSE("se_00001");
    }
    closeDialog(m_resetDialog);
}

void CCBSceneTutorialParty::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    setTouchEnabled(true);
}
