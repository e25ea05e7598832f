#include "ccb/scene/debug/CCBSceneDebugQuestSelect.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "data/DataManagers.h"

#ifdef GAME_DEBUG_TOOLS

#include <cstdlib>
#include <string>

#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/scene/debug/DebugToolList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "data/FriendHelpList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterQuestData.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "map/PlayingDungeonManager.h"

using namespace engine;

namespace {

constexpr float kViewWidth = 320.f;
constexpr float kViewHeight = 500.f;
constexpr float kRowHeight = 40.f;
constexpr int kButtonPriority = 10;
constexpr int kPartyMembers = 5;

picojson::value number(int64_t n) { return picojson::value(n); }

// The first helper of a list whose user id is the one asked for.
const GuestUserData* findGuest(const std::vector<GuestUserData>& list, int userId)
{
    for (const GuestUserData& guest : list) {
        if (guest.userId == userId) {
            return &guest;
        }
    }
    return nullptr;
}

picojson::object leaderObject(const savemonsterdata& m)
{
    picojson::array skills;
    for (int skill : m.skill) {
        skills.push_back(number(skill));
    }
    picojson::object leader;
    leader["key_id"] = number(m.inventoryId);
    leader["serialid"] = number(m.serialid);
    leader["lv"] = number(m.lv);
    leader["exp"] = number(m.exp);
    leader["skill_ids"] = picojson::value(skills);
    leader["hpPlus"] = number(m.hpPlus);
    leader["mpPlus"] = number(m.mpPlus);
    leader["atkPlus"] = number(m.atkPlus);
    leader["defPlus"] = number(m.defPlus);
    leader["spdPlus"] = number(m.spdPlus);
    leader["favorite"] = number(m.favorite ? 1 : 0);
    return leader;
}

} // namespace

SEL_CCControlHandler CCBSceneDebugQuestSelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", CCBSceneDebugQuestSelect::pressedMenu);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneDebugQuestSelect::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBSceneDebugQuestSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneDebugQuestSelect::onEnter()
{
    CCBSceneLayer::onEnter();
    buildList();
    scheduleUpdate();
}

void CCBSceneDebugQuestSelect::onExit()
{
    CC_SAFE_RELEASE_NULL(m_ccbScrollView);
    CC_SAFE_RELEASE_NULL(m_ccbScrollBar);
    CCBSceneLayer::onExit();
    unscheduleAllSelectors();
}

void CCBSceneDebugQuestSelect::buildList()
{
    if (!m_ccbScrollView) {
        return;
    }
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(m_ccbScrollView);
    }
    m_ccbScrollView->setDelegate(this);
    const picojson::object quests = KvMasterDataManager::sharedMasterDataManager()->getQuestDatas();
    const float height = static_cast<float>(quests.size()) * kRowHeight + 140.f;
    debugtool::sizeList(m_ccbScrollView, CCSize(kViewWidth, kViewHeight), height);
    debugtool::clipToView(m_ccbScrollView, CCSize(kViewWidth, kViewHeight));

    CCNode* container = m_ccbScrollView->getContainer();
    int i = 0;
    for (const auto& entry : quests) {
        const float y = height - kRowHeight * static_cast<float>(++i);
        MasterQuestData quest;
        KvMasterDataManager::sharedMasterDataManager()->getQuestData(entry.first.c_str(), &quest);
        const int id = std::atoi(entry.first.c_str());
        const std::string title = quest.name + " " + entry.first;
        CCLabelTTF* label = CCLabelTTF::create(title.c_str(), "Arial", 15.f);
        label->setColor(ccColor3B{201, 225, 255});
        CCScale9Sprite* base = CCScale9Sprite::create("images/layout/base_name_1.png");
        CCControlButton* button = CCControlButton::create(label, base ? base : CCScale9Sprite::create());
        if (!button) {
            continue;
        }
        button->setUserObject(CCInteger::create(id));
        button->setTag(id);
        button->setZOrder(id);
        button->setTouchPriority(kButtonPriority);
        button->setPosition(CCPoint(10.f, y));
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(CCBSceneDebugQuestSelect::pressedQuest),
                                                    CCControlEventTouchUpInside);
        if (container) {
            container->addChild(button, id, id);
        }
    }
}

void CCBSceneDebugQuestSelect::scrollViewDidScroll(CCScrollView* view)
{
    if (m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneDebugQuestSelect::pressedMenu(CCObject*, CCControlEvent) { debugtool::openHomePage(); }

void CCBSceneDebugQuestSelect::pressedQuest(CCObject* sender, CCControlEvent)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    auto* id = node ? dynamic_cast<CCInteger*>(node->getUserObject()) : nullptr;
    if (id) {
        startQuest(id->getValue());
    }
}

void CCBSceneDebugQuestSelect::chooseHelper()
{
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    if (info.selectFriend >= 1) {
        return;
    }
    SaveFriendData helper;
    save()->initFriendData(&helper);
    const std::vector<GuestUserData>& friends = CCBSceneButtonList::m_GuestList;
    const std::vector<GuestUserData>& candidates = FriendHelpList::guestList;
    if (!friends.empty() || !candidates.empty()) {
        const GuestUserData& guest = !friends.empty() ? friends.front() : candidates.front();
        helper.usrId = guest.userId;
        helper.leader = guest.leader;
    } else {
        helper.usrId = kFallbackHelperId;
        CharacterManager::sharedCharacterManager()->getTutorialSupportMonsterParam(&helper.leader);
    }
    save()->setFriendData(helper.usrId, &helper);
    info.selectFriend = helper.usrId;
    save()->setQuestInfoData(&info);
}

void CCBSceneDebugQuestSelect::startQuest(int questId)
{
    MasterQuestData quest;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(questId, &quest);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    info.area = quest.area_id;
    info.quest = questId;
    info.team = 0;
    save()->setQuestInfoData(&info);
    chooseHelper();
    save()->getQuestInfoData(&info);
    BattleManager::sharedBattleManager()->setSupportFriendID(info.selectFriend);

    picojson::object body = createPostData();
    if (m_connectStatus->getFlag()) {
        return;
    }
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    m_connectStatus->setResultCode(0);
    httpRequest("dungeon/start", &body, this, callfuncND_selector(CCBSceneDebugQuestSelect::onHttpRequestCompleted));
}

picojson::object CCBSceneDebugQuestSelect::createPostData()
{
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    savemonsterdata leader;
    if (const GuestUserData* guest = findGuest(CCBSceneButtonList::m_GuestList, info.selectFriend)) {
        leader = guest->leader;
    } else if (const GuestUserData* candidate = findGuest(FriendHelpList::guestList, info.selectFriend)) {
        leader = candidate->leader;
    } else {
        SaveFriendData stored;
        save()->initFriendData(&stored);
        save()->getFriendData(std::to_string(kFallbackHelperId), &stored);
        leader = stored.leader;
    }

    SavePartyData party;
    if (save()->getPartyData("0000", &party)) {
        for (int place = 0; place < kPartyMembers; ++place) {
            const int id = party.place(place);
            savemonsterdata monster;
            if (id >= 0 && save()->getMonsterDataFromInventoryId(id, &monster, true)) {
                save()->setMonsterDataFromInventoryId(id, &monster);
            }
        }
    }

    MasterQuestData quest;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(info.quest, &quest);
    SavePlayerData player;
    save()->initPlayerData(&player);
    save()->getPlayerData(&player);

    picojson::object help;
    help["usrId"] = number(info.selectFriend);
    help["leader"] = picojson::value(leaderObject(leader));
    help["friendFlag"] = number(info.selectFriendType);
    picojson::object dungeon;
    dungeon["area_id"] = number(info.area);
    dungeon["quest_id"] = number(info.quest);
    dungeon["stamina_cost"] = number(quest.stamina_cost);
    picojson::object body;
    body["select_party"] = picojson::value("0000");
    body["help"] = picojson::value(help);
    body["dungeon"] = picojson::value(dungeon);
    body["tutorial"] = number(player.tutorial);
    return body;
}

void CCBSceneDebugQuestSelect::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(true);
        setTouchEnabled(true);
        return;
    }
    updateServerData(&reply);
    PlayingDungeonManager::sharedPlayingDungeonManager()->deserialize(reply);
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(false);
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    CCScene* map = scenes->createScene(scenes->getSceneFilePath("CCBSceneQuestMap.ccbi"), nullptr, nullptr);
    if (map) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(0.f, map));
    }
}

#endif

CCBSceneDebugQuestSelect::~CCBSceneDebugQuestSelect()
{
#ifdef GAME_DEBUG_TOOLS
    releaseBoundMembers(boundMembers());
#endif
}
