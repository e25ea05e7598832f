#include "ccb/scene/CCBSceneFirstCarousel.h"

#include <cstdio>

#include "ccb/scene/CCBSceneFirstConfirm.h"
#include "ccb/scene/CCBSceneFirstUserName.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFirstRecommend.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;
using boundmembers::setShown;

namespace {

const char* const kPanelFile = "interface/sceneparts/CCBScenePartsFirstRecommend.ccbi";
const char* const kArrowLeftFile = "interface/obj/CCBDownloadArrowLObj.ccbi";
const char* const kArrowRightFile = "interface/obj/CCBDownloadArrowRObj.ccbi";
const char* const kStoryScene = "CCBSceneQuestTutorialStory.ccbi";
const int kStarters = 3;
const int kFirstTutorialStep = 10;

void setButtonTouch(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setTouchEnabled(enabled);
    }
}

int intOf(const picojson::object& o, const char* key) { return JsonRead::num(o, key); }

} // namespace

CCBSceneFirstCarousel::~CCBSceneFirstCarousel()
{
    releaseBoundMembers(boundMembers());
    if (m_scrollLayer) {
        m_scrollLayer->setDelegate(nullptr);
    }
}

BoundMembers CCBSceneFirstCarousel::boundMembers()
{
    return {
        boundMember("_ccbSpritePageOn1", _ccbSpritePageOn[0]),
        boundMember("_ccbSpritePageOn2", _ccbSpritePageOn[1]),
        boundMember("_ccbSpritePageOn3", _ccbSpritePageOn[2]),
        boundMember("_ccbSpriteCharaGi", _ccbSpriteCharaGi),
        boundMember("_ccbSpriteCharaGo", _ccbSpriteCharaGo),
        boundMember("_ccbSpriteCharaSyoku", _ccbSpriteCharaSyoku),
        boundMember("_ccbButtonBack", _ccbButtonBack),
        boundMember("_ccbButtonYes", _ccbButtonYes),
        boundMember("_ccbButtonNo", _ccbButtonNo),
        boundMember("_ccbButtonTutorialSkip", _ccbButtonTutorialSkip),
        boundMember("_ccbLabelRecommendText", _ccbLabelRecommendText),
        boundMember("_ccbRightArrow", _ccbRightArrow),
        boundMember("_ccbLeftArrow", _ccbLeftArrow),
        boundMember("_ccbNodeRight", _ccbNodeRight),
        boundMember("_ccbNodeLeft", _ccbNodeLeft),
        boundMember("m_ccbDeckNode", m_ccbDeckNode),
    };
}

bool CCBSceneFirstCarousel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneFirstCarousel::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                         const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneFirstCarousel::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedYes:", CCBSceneFirstCarousel::pressedYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNo:", CCBSceneFirstCarousel::pressedNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTutorialSkip:", CCBSceneFirstCarousel::pressedTutorialSkip);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneFirstCarousel::pressedTutorialSkip(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
}

void CCBSceneFirstCarousel::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    setButtonTouch(_ccbButtonBack, enabled);
    setButtonTouch(_ccbButtonYes, enabled);
    setButtonTouch(_ccbButtonNo, enabled);
}

void CCBSceneFirstCarousel::buildCarousel()
{
    setShown(_ccbButtonTutorialSkip, false);
    if (_ccbButtonTutorialSkip) {
        _ccbButtonTutorialSkip->setEnabled(false);
    }
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    const CCPoint at = _ccbSpriteCharaGi ? _ccbSpriteCharaGi->getPosition() : CCPointZero;
    CCArray* pages = CCArray::createWithCapacity(kPages);
    for (int page = 0; page < kPages; ++page) {
        CCLayer* layer = CCLayer::create();
        if (auto* panel = dynamic_cast<CCBScenePartsFirstRecommend*>(manager->readCCBFromFile(kPanelFile))) {
            panel->init(page - 1);
            panel->setPosition(at);
            layer->addChild(panel, 0, kPanelTag);
        }
        pages->addObject(layer);
    }
    m_scrollLayer = CCScrollLayer::nodeWithLayers(pages, 0);
    if (m_scrollLayer) {
        const CCSize size = m_scrollLayer->getContentSize();
        m_scrollLayer->setCollisonRect(CCRect(0, 0, size.width, size.height));
        m_scrollLayer->setDelegate(this);
        m_scrollLayer->selectPage(region());
        m_scrollLayer->setMinimumTouchLengthToChangePage(20.f);
        if (m_ccbDeckNode) {
            m_ccbDeckNode->addChild(m_scrollLayer);
        } else {
            addChild(m_scrollLayer);
        }
    }
    const std::pair<const char*, CCNode*> arrows[] = {{kArrowLeftFile, _ccbLeftArrow}, {kArrowRightFile, _ccbRightArrow}};
    for (const auto& arrow : arrows) {
        CCNode* node = manager->readCCBFromFile(arrow.first);
        if (!node) {
            continue;
        }
        node->setPosition(arrow.second ? arrow.second->getPosition() : CCPointZero);
        node->setVisible(true);
        addChild(node, 1, kArrowTag);
    }
    setShown(_ccbSpritePageOn[0], true);
    showRegion(_ccbLabelRecommendText ? _ccbLabelRecommendText->getString() : "");
}

void CCBSceneFirstCarousel::showRegion(const std::string& format)
{
    if (_ccbLabelRecommendText) {
        const int r = region();
        const char* name = r >= 1 && r <= 3 ? g_firstCharaName[r - 1] : "";
        _ccbLabelRecommendText->setString(DataTextFormat::format(format, {std::string(name)}).c_str());
    }
}

std::string CCBSceneFirstCarousel::getRegionText() const
{
    return _ccbLabelRecommendText ? _ccbLabelRecommendText->getString() : "";
}

void CCBSceneFirstCarousel::scrollLayerScrollingStarted(CCScrollLayer* layer)
{
    (void)layer;
    m_settled = false;
}

void CCBSceneFirstCarousel::scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
{
    m_settled = true;
    int shown = static_cast<int>(page);
    if (shown == 0) {
        shown = 3;
    } else if (shown == kPages - 1) {
        shown = 1;
    }
    if (shown != static_cast<int>(page) && layer) {
        layer->selectPage(shown);
    }
    region() = shown;
    for (int i = 0; i < 3; ++i) {
        setShown(_ccbSpritePageOn[i], i + 1 == shown);
    }
    showRegion(CCLocalizedString(regionTextKey(), ""));
}

void CCBSceneFirstCarousel::leave(const char* file, const char* timeline)
{
    m_nextSceneName = file;
    runTimeline(timeline);
    setTouchEnabled(false);
}

// ---- The new player ----

void CCBSceneFirstCarousel::createNewPlayerPostData(picojson::object& body)
{
    const int region = CCBSceneFirstConfirm::m_selectRegion;
    picojson::object player;
    player["name"] = picojson::value(CCBSceneFirstUserName::m_userName);
    player["region"] = picojson::value(static_cast<double>(region));
    player["tutorial"] = picojson::value(static_cast<double>(kFirstTutorialStep));
    body["player"] = picojson::value(player);

    int ids[kStarters] = {};
    KvSaveDataManager::sharedSaveDataManager()->getEmptyCharacterInventoryIds(ids, kStarters);
    picojson::object characters;
    for (int i = 0; i < kStarters && region >= 1 && region <= 3; ++i) {
        const SaveCharacterData& starter = g_firstCharaData[3 * (region - 1) + i];
        picojson::object record;
        record["serialid"] = picojson::value(starter.serialid);
        const std::pair<const char*, int> numbers[] = {
            {"lv", starter.lv},           {"exp", starter.exp},         {"skill_lv", starter.skill_lv},
            {"skill_exp", starter.skill_exp}, {"hpPlus", starter.hpPlus}, {"atkPlus", starter.atkPlus},
            {"healPlus", starter.healPlus}, {"gettime", starter.gettime}, {"favorite", starter.favorite ? 1 : 0},
            {"getnew", starter.getnew ? 1 : 0}};
        for (const auto& number : numbers) {
            record[number.first] = picojson::value(static_cast<double>(number.second));
        }
        char key[16];
        std::snprintf(key, sizeof key, "%04d", ids[i]);
        characters[key] = picojson::value(record);
    }
    body["character"] = picojson::value(characters);
}

void CCBSceneFirstCarousel::sendNewPlayer()
{
    picojson::object body;
    createNewPlayerPostData(body);
    httpRequest("update/new_player", &body, this, callfuncND_selector(CCBSceneFirstCarousel::onHttpRequestCompleted));
    setTouchEnabled(false);
}

void CCBSceneFirstCarousel::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    data->getPlayerData(&player);
    player.name = CCBSceneFirstUserName::m_userName;
    player.region = CCBSceneFirstConfirm::m_selectRegion;
    player.tutorial = kFirstTutorialStep;
    data->setPlayerData(&player);
    picojson::object characters;
    reply.getObject(characters, "character");
    for (const auto& member : characters) {
        const picojson::object& record = JsonRead::asObject(member.second);
        SaveCharacterData character;
        character.serialid = JsonRead::str(record, "serialid");
        character.lv = intOf(record, "lv");
        character.exp = intOf(record, "exp");
        character.skill_lv = intOf(record, "skill_lv");
        character.skill_exp = intOf(record, "skill_exp");
        character.hpPlus = intOf(record, "hpPlus");
        character.atkPlus = intOf(record, "atkPlus");
        character.healPlus = intOf(record, "healPlus");
        character.gettime = intOf(record, "gettime");
        character.favorite = intOf(record, "favorite") != 0;
        character.getnew = intOf(record, "getnew") != 0;
        data->setCharacterData(member.first, &character);
    }
    leave(kStoryScene);
}

void CCBSceneFirstCarousel::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        setTouchEnabled(true);
    }
}
