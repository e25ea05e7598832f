#include "ccb/scene/CCBSceneExtraMapSkip.h"

#include <algorithm>
#include <string>

#include "ccb/scene/ExtraMapSteps.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/LocalizedText.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/QuorvathAddCharacter.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kResultFile = "CCBSceneExtraMapSkipResult.ccbi";
const char* const kSelectFile = "CCBSceneExtraMapSkipSelect.ccbi";
constexpr int kIconTag = 0;
constexpr int kCoverTag = 1;
constexpr int kEmptyTag = 10;
const ccColor3B kRed = {255, 0, 0};

// The labels of other owners that take message labels.
const struct {
    const char* member;
    const char* label;
} kMessageLabels[] = {
    {"_text_HP", "MESSAGE_HP"},
    {"_text_HP_colon", "MESSAGE_COLON"},
    {"_text_MP_colon", "MESSAGE_COLON"},
    {"_text_MP", "MESSAGE_MP"},
    {"_text_ATK", "MESSAGE_ATK_COLON"},
    {"_text_DEF", "MESSAGE_DEF_COLON"},
    {"_text_SPD", "MESSAGE_SPD_COLON"},
    {"_text_INT", "MESSAGE_INT_COLON"},
    {"_text_Lv", "MESSAGE_LEVEL_COLON"},
    {"_text_MatHelp", "MESSAGE_SCENE_POWERUP_HELPTEXT"},
    {"_text_MatGetExp", "MESSAGE_SCENE_POWERUP_GETEXP"},
    {"_text_Footer01", "MESSAGE_SCENE_POWERUP_NOGOLD"},
    {"_text_Footer02", "MESSAGE_SCENE_POWERUPMAP_GO"},
    {"_text_LastExp", "MESSAGE_LASTEXP"},
};

void setButton(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

int slotOfTag(CCObject* sender)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    const int tag = node ? node->getTag() : 0;
    return tag > 19 ? tag - 20 : tag;
}

} // namespace

CCBSceneExtraMapSkip::CCBSceneExtraMapSkip()
{
    if (!m_compositeData.initialized) {
        std::fill(std::begin(m_compositeData.slotInventoryId), std::end(m_compositeData.slotInventoryId), -1);
        m_compositeData.initialized = true;
    }
}

CCBSceneExtraMapSkip::~CCBSceneExtraMapSkip()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_text_Decide);
}

BoundMembers CCBSceneExtraMapSkip::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbNodeMat1", _ccbNodeMat[0]),
        boundMember("_ccbNodeMat2", _ccbNodeMat[1]),
        boundMember("_ccbNodeMat3", _ccbNodeMat[2]),
        boundMember("_ccbNodeMat4", _ccbNodeMat[3]),
        boundMember("_ccbNodeMat5", _ccbNodeMat[4]),
        boundMember("_ccbLabelGold", _ccbLabelGold),
        boundMember("_ccbLabel", _ccbLabel),
        boundMember("_ccbButtonSkip", _ccbButtonSkip),
        boundMember("_ccbButtonSelect", _ccbButtonSelect),
        boundMember("_ccbTutorialArrowNode1", _ccbTutorialArrowNode1),
        boundMember("_ccbTutorialArrowNode2", _ccbTutorialArrowNode2),
        boundMember("_ccbRemoveButtons", _ccbRemoveButtons),
        boundMember("_ccbNaviWindow", _ccbNaviWindow),
    };
}

bool CCBSceneExtraMapSkip::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (pTarget != this) {
        return false;
    }
    const std::string name = pMemberVariableName;
    MessageManager messages;
    if (name == "_text_Decide") {
        setLabel2NodeFromMessageLabel_("_text_Decide", "MESSAGE_EXTRA_MAP_SKIP_BUTTON", &messages, pTarget,
                                       pMemberVariableName, pNode);
        CC_SAFE_RELEASE(_text_Decide);
        _text_Decide = dynamic_cast<CCLabelTTF*>(pNode);
        CC_SAFE_RETAIN(_text_Decide);
        return true;
    }
    if (name == "_text_BaseHeader") {
        setLabel2NodeFromMessageLabel_("_text_BaseHeader", "MESSAGE_SCENE_POWERUP_MONSTER", &messages, pTarget,
                                       pMemberVariableName, pNode);
        return setLabel2NodeFromMessageLabel_("_text_BaseHeader", "MESSAGE_SCENE_POWERUP_BASE_BODY", &messages,
                                              pTarget, pMemberVariableName, pNode);
    }
    for (const auto& entry : kMessageLabels) {
        if (name == entry.member) {
            return setLabel2NodeFromMessageLabel_(entry.member, entry.label, &messages, pTarget, pMemberVariableName,
                                                  pNode);
        }
    }
    return false;
}

SEL_CCControlHandler CCBSceneExtraMapSkip::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneExtraMapSkip::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSelect:", CCBSceneExtraMapSkip::pressedSelect);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkip:", CCBSceneExtraMapSkip::pressedSkip);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRemove:", CCBSceneExtraMapSkip::pressedRemove);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedIcon:", CCBSceneExtraMapSkip::pressedIcon);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneExtraMapSkip::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbLabel) {
        const float width = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().width * 220.f / 320.f;
        _ccbLabel->setDimensions(CCSize(width, 0.f));
    }
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneExtraMapSkip::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(3);
        _ccbFooter->setMarqueeText("MS_F_EXTRAMAP_LIST");
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_72_0").c_str());
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneExtraMapSkip::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setCaptionIcon(29);
        _ccbCaption->setCaptionBoard(1);
    }
    refresh();
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->sceneIn();
    }
    if (_text_Decide) {
        _text_Decide->setString(text("CCBSCENEEXTRAMAPSKIP_198_0").c_str());
    }
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (tutorial->getFirstExtraMapSkipStep() != -1) {
        tutorial->setFirstExtraMapSkipStep(0);
    }
}

void CCBSceneExtraMapSkip::onExit()
{
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- Slots ----

int CCBSceneExtraMapSkip::calcNeedCoin()
{
    const int* slots = m_compositeData.slotInventoryId;
    return kCoinPerMap * static_cast<int>(std::count_if(slots, slots + kSlotCount, [](int id) { return id != -1; }));
}

picojson::object CCBSceneExtraMapSkip::createSkipBody()
{
    picojson::array ids;
    for (int id : m_compositeData.slotInventoryId) {
        if (id != -1) {
            ids.emplace_back(static_cast<double>(id));
        }
    }
    picojson::object body;
    body["skip_map"] = picojson::value(ids);
    return body;
}

void CCBSceneExtraMapSkip::refresh()
{
    if (m_SkipSelectList.empty()) {
        std::fill(std::begin(m_compositeData.slotInventoryId), std::end(m_compositeData.slotInventoryId), -1);
    }
    if (_ccbLabelGold) {
        _ccbLabelGold->setString((std::to_string(calcNeedCoin()) + "G").c_str());
        _ccbLabelGold->setColor(ccYELLOW);
    }
    bool anyMap = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        setMaterilMonster(slot);
        anyMap = anyMap || m_compositeData.slotInventoryId[slot] != -1;
    }
    setButton(_ccbButtonSkip, anyMap);
    showMessage();
}

void CCBSceneExtraMapSkip::setMaterilMonster(int slot)
{
    CCNode* node = _ccbNodeMat[slot];
    const int inventoryId = m_compositeData.slotInventoryId[slot];
    auto* remove = _ccbRemoveButtons ? dynamic_cast<CCControlButton*>(_ccbRemoveButtons->getChildByTag(slot + 1))
                                     : nullptr;
    setButton(remove, inventoryId != -1);
    if (!node) {
        return;
    }
    auto show = [node](int tag, bool visible) {
        if (CCNode* child = node->getChildByTag(tag)) {
            child->setVisible(visible);
        }
    };
    if (inventoryId == -1) {
        show(kIconTag, false);
        show(kCoverTag, false);
        show(kEmptyTag, true);
        return;
    }
    node->removeChildByTag(kIconTag, true);
    if (CCSpriteMonsterIcon* icon = extra_map::createMapIcon(inventoryId, "images/icon/mm/mm_mask.png")) {
        node->addChild(icon, 0, kIconTag);
    }
    if (CCNode* cover = node->getChildByTag(kCoverTag)) {
        cover->setZOrder(1);
        cover->setVisible(false);
    }
    show(kEmptyTag, false);
}

void CCBSceneExtraMapSkip::showMessage()
{
    const int chosen = static_cast<int>(m_SkipSelectList.size());
    SavePlayerData player;
    save()->getPlayerData(&player);
    const char* key = "CCBSCENEEXTRAMAPSKIP_705_0";
    if (chosen > 0 && player.boxMax < chosen + save()->getMonsterDataNum()) {
        key = "CCBSCENEEXTRAMAPSKIP_713_0";
        setButton(_ccbButtonSkip, false);
    } else if (chosen > 0 && player.coin >= calcNeedCoin()) {
        key = "CCBSCENEEXTRAMAPSKIP_724_0";
    } else if (chosen > 0) {
        key = "CCBSCENEEXTRAMAPSKIP_718_0";
        if (_ccbLabelGold) {
            _ccbLabelGold->setColor(kRed);
        }
        setButton(_ccbButtonSkip, false);
    }
    if (_ccbLabel) {
        _ccbLabel->setString(text(key).c_str());
    }
}

// ---- Buttons ----

bool CCBSceneExtraMapSkip::guideVisible() const { return m_supportMessage && m_supportMessage->isVisible(); }

void CCBSceneExtraMapSkip::pressedIcon(CCObject* sender, CCControlEvent event)
{
    (void)event;
    if (guideVisible()) {
        return;
    }
    s_selectIndex = slotOfTag(sender);
    changeScene(kSelectFile);
    playSE("se_00001");
}

void CCBSceneExtraMapSkip::pressedSelect(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    changeScene(kSelectFile);
}

void CCBSceneExtraMapSkip::pressedRemove(CCObject* sender, CCControlEvent event)
{
    (void)event;
    playSE("se_00001");
    auto* node = dynamic_cast<CCNode*>(sender);
    const int slot = node ? node->getTag() - 1 : -1;
    if (slot >= 0 && slot < kSlotCount) {
        m_compositeData.slotInventoryId[slot] = -1;
    }
    refresh();
}

void CCBSceneExtraMapSkip::setButtonsEnabled(bool enabled)
{
    setButton(_ccbButtonSkip, enabled);
    setButton(_ccbButtonSelect, enabled);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(enabled);
    }
}

void CCBSceneExtraMapSkip::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    setButtonsEnabled(true);
    changeScene("CCBSceneExtraMapList.ccbi");
}

void CCBSceneExtraMapSkip::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneExtraMapSkip::keyBackClicked() { pressedBack(nullptr, 0); }

void CCBSceneExtraMapSkip::pressedFooterMenu(CCObject* target)
{
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (tutorial->getFirstVentureStep() == 1) {
        tutorial->setFirstVentureStep(0);
    }
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

void CCBSceneExtraMapSkip::pressedSkip(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00002");
    m_nextSceneName = kResultFile;
    runTimeline("SceneOutQuest");
    // One skip per press: the button and the scene's touches stay off until the reply.
    setTouchEnabled(false);
    setButton(_ccbButtonSkip, false);
    for (int tag = 1; tag <= kSlotCount; ++tag) {
        setButton(_ccbRemoveButtons ? dynamic_cast<CCControlButton*>(_ccbRemoveButtons->getChildByTag(tag)) : nullptr,
                  false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setEnabled(false);
    }
}

void CCBSceneExtraMapSkip::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
        _ccbCaption->sceneOut();
    }
}

void CCBSceneExtraMapSkip::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setKeypadEnabled(true);
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        if (TutorialManager::sharedTutorialManager()->getFirstExtraMapSkipStep() != -1) {
            initTutorial();
        }
    } else if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutLoad" ||
               timeline == "SceneSave") {
        if (m_nextSceneName == kResultFile) {
            const picojson::object body = createSkipBody();
            httpRequest("box/skip_map", &body, this, callfuncND_selector(CCBSceneExtraMapSkip::onHttpRequestCompleted));
        } else if (timeline != "SceneSave") {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        }
    }
}

// ---- The skip ----

void CCBSceneExtraMapSkip::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    saveLocalData(&reply);
    std::fill(std::begin(m_compositeData.slotInventoryId), std::end(m_compositeData.slotInventoryId), -1);
    CriManager::sharedCriManager()->stopADXBGM(1.f);
    CCBSceneManager::sharedCCBSceneManager()->openScene(kResultFile, nullptr, nullptr);
}

void CCBSceneExtraMapSkip::saveLocalData(KvHttpResponseData* response)
{
    KvSaveDataManager* data = save();
    if (!getCharacterData) {
        getCharacterData = new CCArray();
    }
    picojson::array monsters;
    response->getArrayObject(monsters, "monsterdata");
    for (const picojson::value& entry : monsters) {
        if (!entry.is<picojson::object>()) {
            continue;
        }
        const picojson::object& o = entry.get<picojson::object>();
        const int inventoryId = JsonRead::num(o, "inventoryId");
        savemonsterdata monster;
        if (!data->getMonsterDataFromInventoryId(inventoryId, &monster, false)) {
            monster = savemonsterdata();
        }
        monster.inventoryId = inventoryId;
        monster.serialid = JsonRead::num(o, "serialid");
        monster.lv = JsonRead::num(o, "lv");
        monster.exp = JsonRead::num(o, "exp");
        monster.getnew = JsonRead::truthy(o, "getnew");
        monster.favorite = JsonRead::truthy(o, "favorite");
        const picojson::array& skills = JsonRead::array(o, "skill");
        for (int i = 0; i < 4; ++i) {
            monster.skill[i] = i < static_cast<int>(skills.size()) ? JsonRead::toInt(&skills[i]) : -1;
        }
        monster.hpPlus = JsonRead::num(o, "hpPlus");
        monster.mpPlus = JsonRead::num(o, "mpPlus");
        monster.atkPlus = JsonRead::num(o, "atkPlus");
        monster.defPlus = JsonRead::num(o, "defPlus");
        monster.spdPlus = JsonRead::num(o, "spdPlus");
        monster.intPlus = JsonRead::num(o, "intPlus");
        monster.gettime = 0;
        data->setMonsterDataFromInventoryId(inventoryId, &monster);
        QuorvathAddCharacter* added = QuorvathAddCharacter::create();
        added->setSerialId(std::to_string(monster.serialid));
        added->setLevel(monster.lv);
        added->setGetNew(monster.getnew);
        added->setInventryID(inventoryId);
        getCharacterData->addObject(added);
    }
    picojson::array used;
    response->getArrayObject(used, "skip_map");
    for (const picojson::value& id : used) {
        data->removeExtraQuestData(std::to_string(JsonRead::toInt(&id)));
    }
    const bool hasGold = JsonRead::has(JsonRead::asObject(response->getRoot()), "gold");
    const int gold = hasGold ? response->getIntegerObject("gold") : -1;
    if (gold >= 0) {
        SavePlayerData player;
        data->getPlayerData(&player);
        player.coin = gold;
        data->setPlayerData(&player);
    }
}

void CCBSceneExtraMapSkip::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "http_errdig_ok") {
        return;
    }
    setButtonsEnabled(true);
    playSE("se_00001");
    setKeypadEnabled(false);
    m_nextSceneName = "CCBSceneMyPage.ccbi";
    runTimeline("SceneOutLoad");
}

// ---- The first-skip guide ----

void CCBSceneExtraMapSkip::setGuideLocks(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
        _ccbCaption->setEnabled(enabled);
    }
}

void CCBSceneExtraMapSkip::initTutorial()
{
    if (save()->getFirstTutorialState(FIRST_TUTORIAL_EXTRA_MAP_SKIP) != 0 ||
        TutorialManager::sharedTutorialManager()->getFirstExtraMapSkipStep() != 0) {
        return;
    }
    setKeypadEnabled(false);
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
    setGuideLocks(false);
    if (_ccbFooter) {
        _ccbFooter->setZOrder(10);
    }
    if (!m_supportMessage) {
        m_supportMessage = dynamic_cast<CCBScenePartsSupportMessage*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
                "interface/sceneparts/CCBScenePartsSupportMessage.ccbi"));
        if (!m_supportMessage) {
            return;
        }
        const CCPoint at = _ccbNaviWindow ? _ccbNaviWindow->getPosition() : CCPoint();
        m_supportMessage->setPosition(CCPoint(at.x, at.y + 40.f));
        m_supportMessage->setAnchorPoint(CCPoint(0, 0));
        addChild(m_supportMessage, 99999);
    }
    m_supportMessage->showMessage(m_messageNumber);
}

bool CCBSceneExtraMapSkip::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (guideVisible() && !m_supportMessage->nextMessage()) {
        m_supportMessage->setVisible(false);
        if (m_touchHandler) {
            CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
            m_touchHandler = false;
        }
        setTouchEnabled(false);
        setKeypadEnabled(false);
        picojson::object body;
        body["extra_map_skip"] = picojson::value(1.0);
        httpRequest("firsttutorial/update_first_extra_map_skip_flg", &body, this,
                    callfuncND_selector(CCBSceneExtraMapSkip::onTutorialFlagCompleted));
    }
    return false;
}

void CCBSceneExtraMapSkip::onTutorialFlagCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    save()->setFirstTutorialState(FIRST_TUTORIAL_EXTRA_MAP_SKIP, 1);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    TutorialManager::sharedTutorialManager()->setFirstExtraMapSkipStep(-1);
    setGuideLocks(true);
}
