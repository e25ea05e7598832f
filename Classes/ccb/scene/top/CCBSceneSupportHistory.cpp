#include "ccb/scene/top/CCBSceneSupportHistory.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ccb/obj/CCBIconTap.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "common/CCTime_t.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/QuorvathCommon.h"
#include "data/CCSaveMonsterData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MessageManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCTouch.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

CCArray* CCBSceneSupportHistory::s_supportUserList = nullptr;

namespace {

constexpr int kSupportHistoryCaptionIcon = 35;
constexpr int kLastMessageStep = 2;
constexpr int kClaimedSteps = 4;
const char* const kWindowPicture = "images/window/battle_window_01.png";

// The owned-monster record of a supporter's leader, its values from the kind's master data.
savemonsterdata leaderRecord(const picojson::object& leader)
{
    savemonsterdata m;
    m.inventoryId = -1;
    m.serialid = JsonRead::num(leader, "serialid");
    m.lv = JsonRead::num(leader, "lv");
    m.exp = JsonRead::num(leader, "exp");
    m.step = JsonRead::num(leader, "step");
    m.nick_name = JsonRead::str(leader, "nick_name");
    const picojson::array& ids = JsonRead::array(leader, "skill_ids");
    for (int i = 0; i < 4; ++i) {
        m.skill[i] = i < static_cast<int>(ids.size()) ? JsonRead::toInt(&ids[i]) : -1;
    }
    m.hpPlus = JsonRead::num(leader, "hpPlus");
    m.mpPlus = JsonRead::num(leader, "mpPlus");
    m.atkPlus = JsonRead::num(leader, "atkPlus");
    m.defPlus = JsonRead::num(leader, "defPlus");
    m.spdPlus = JsonRead::num(leader, "spdPlus");
    m.intPlus = JsonRead::num(leader, "intPlus");
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m.serialid, &master);
    auto stat = [&](int low, int high, int growth) {
        return QuorvathCommon::calcStatusParameter(m.lv, master.max_level, low, high, growth);
    };
    m.max_hp = stat(master.default_hp, master.max_hp, master.grow_hp);
    m.max_mp = stat(master.default_mp, master.max_mp, master.grow_mp);
    m.atk = stat(master.default_attack, master.max_attack, master.grow_attack);
    m.def = stat(master.default_defense, master.max_defense, master.grow_defense);
    m.spd = stat(master.default_speed, master.max_speed, master.grow_speed);
    m.intelli = stat(master.default_intelli, master.max_intelli, master.grow_intelli);
    m.monsterType = master.monster_type;
    return m;
}

CCDictionary* supporterOf(const picojson::object& user)
{
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCString::create(JsonRead::str(user, "name")), "name");
    dict->setObject(CCInteger::create(JsonRead::num(user, "usrId")), "userId");
    dict->setObject(CCInteger::create(JsonRead::num(user, "rank")), "userLv");
    dict->setObject(CCInteger::create(JsonRead::num(user, "friend_flag")), "friendFlag");
    dict->setObject(CCTime_t::create(static_cast<long>(JsonRead::num64(user, "last_login_time"))), "lastLoginTime");
    dict->setObject(CCString::create(JsonRead::str(user, "message")), "message");
    dict->setObject(CCSaveMonsterData::create(leaderRecord(JsonRead::object(user, "leader"))), "leader");
    return dict;
}

std::string message(int step, const std::vector<DataTextFormat::Arg>& args)
{
    char key[40];
    std::snprintf(key, sizeof key, "MS_F_SUPPORT_HISTORY_%02d", step);
    MessageManager messages;
    CCString* text = messages.getValue(key);
    return DataTextFormat::format(text ? text->getCString() : "", args);
}

std::string playerName()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.name;
}

} // namespace

void CCBSceneSupportHistory::parseSupportHistoryData(const picojson::object& history)
{
    CCArray* list = CCArray::create();
    list->retain();
    for (const auto& member : history) {
        list->addObject(supporterOf(JsonRead::asObject(member.second)));
    }
    if (s_supportUserList) {
        s_supportUserList->release();
    }
    s_supportUserList = list;
}

void CCBSceneSupportHistory::purgeSupportUserList() { CC_SAFE_RELEASE_NULL(s_supportUserList); }

CCBSceneSupportHistory::~CCBSceneSupportHistory()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_statusParameter);
}

SEL_MenuHandler CCBSceneSupportHistory::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "tappedButtonSkip", CCBSceneSupportHistory::tappedButtonSkip);
    return CCBSceneLayer::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneSupportHistory::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbWindowBase", _ccbWindowBase),
        boundMember("_ccbLabel", _ccbLabel),
        boundMember("_ccbNaviName", _ccbNaviName),
        boundMember("_ccbIconTap", _ccbIconTap),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollBar", _ccbScrollBar),
        boundMember("_ccbButtonSkip", _ccbButtonSkip),
        boundMember("_ccbMessageWindowNodes", _ccbMessageWindowNodes),
    };
}

bool CCBSceneSupportHistory::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCBScenePartsListSupportHistoryList* CCBSceneSupportHistory::getList() const
{
    return _ccbScrollView ? dynamic_cast<CCBScenePartsListSupportHistoryList*>(_ccbScrollView->getContainer())
                          : nullptr;
}

void CCBSceneSupportHistory::onEnter()
{
    CCBSceneLayer::onEnter();
    const CCSize design = CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize();
    if (_ccbLabel) {
        _ccbLabel->setWidth(design.width * 220.f / 320.f);
    }
    if (_ccbCaption) {
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneSupportHistory::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_79_0", ""));
        _ccbCaption->setCaptionIcon(kSupportHistoryCaptionIcon);
    }
    if (s_supportUserList && _ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        if (design.height == 480.f) {
            view.height = 292.8f;
        } else if (design.height == 512.f) {
            view.height = 320.f;
        }
        _ccbScrollView->setViewSize(view);
        if (CCBScenePartsListSupportHistoryList* list = getList()) {
            list->reloadContainer();
            if (!m_goingToStatus) {
                list->setDelegate(this);
                _ccbScrollView->setDelegate(this);
                if (_ccbScrollBar) {
                    _ccbScrollBar->init(_ccbScrollView);
                }
            }
        }
    }
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    m_friendCount = CCBScenePopUpInformation::m_nFriendCount;
    m_otherCount = CCBScenePopUpInformation::m_nOtherCount;
    m_getFriendPoint = CCBScenePopUpInformation::m_nGetFriendPoint;
    if (getPrevSceneName() != "CCBSceneStatus.ccbi") {
        if (_ccbMessageWindowNodes) {
            _ccbMessageWindowNodes->setVisible(true);
        }
        if (_ccbButtonSkip) {
            _ccbButtonSkip->setVisible(true);
        }
    } else {
        m_messageStep = kSkippedStep;
    }
    updateMessage();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    m_touchRegistered = true;
}

void CCBSceneSupportHistory::onExit()
{
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    CCBSceneLayer::onExit();
}

bool CCBSceneSupportHistory::ccTouchBegan(CCTouch*, CCEvent*) { return m_messageStep < kClaimedSteps; }

void CCBSceneSupportHistory::ccTouchEnded(CCTouch*, CCEvent*) { updateMessage(); }

void CCBSceneSupportHistory::updateMessage()
{
    if (m_messageStep > kLastMessageStep) {
        if (_ccbWindowBase) {
            _ccbWindowBase->setVisible(false);
        }
        if (_ccbLabel) {
            _ccbLabel->setVisible(false);
        }
        if (s_supportUserList) {
            runTimeline("SlideInList");
            if (_ccbCaption) {
                _ccbCaption->sceneIn();
            }
        } else {
            setNextScene();
        }
        if (_ccbButtonSkip) {
            _ccbButtonSkip->setVisible(false);
        }
        ++m_messageStep;
        return;
    }
    std::string text;
    if (m_messageStep == 0) {
        text = message(0, {playerName()});
    } else if (m_messageStep == 1) {
        playSE("se_00001");
        text = message(1, {int64_t{m_friendCount + m_otherCount}});
    } else {
        playSE("se_00001");
        text = message(2, {playerName(), int64_t{m_getFriendPoint}});
        if (_ccbIconTap) {
            _ccbIconTap->setVisible(false);
        }
        if (_ccbWindowBase) {
            if (CCTexture2D* picture = CCTextureCache::sharedTextureCache()->addImage(kWindowPicture)) {
                _ccbWindowBase->setTexture(picture);
            }
            _ccbWindowBase->setPositionY(_ccbWindowBase->getPositionY() + 10.f);
        }
        if (_ccbNaviName) {
            _ccbNaviName->setVisible(false);
        }
    }
    if (_ccbLabel) {
        _ccbLabel->setString(text.c_str());
    }
    ++m_messageStep;
}

void CCBSceneSupportHistory::setNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(
        CCBScenePopUpInformation::checkMailUpdate() ? "CCBScenePopUpInformation.ccbi" : "CCBSceneMyPage.ccbi", nullptr,
        nullptr);
}

void CCBSceneSupportHistory::tappedButtonSkip(CCObject*)
{
    playSE("se_00001");
    setNextScene();
}

void CCBSceneSupportHistory::pressedBack(CCObject*)
{
    playSE("se_00003");
    setNextScene();
}

void CCBSceneSupportHistory::thumbnailTapEvent(CCObject* sender, CCTouch* touch) { thumbnailLongTapEvent(sender, touch); }

void CCBSceneSupportHistory::thumbnailLongTapEvent(CCObject* sender, CCTouch*)
{
    if (auto* node = dynamic_cast<CCNode*>(sender)) {
        openStatus(static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())));
    }
    playSE("se_00001");
}

void CCBSceneSupportHistory::eventTouchEnd(CCObject* sender)
{
    if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender)) {
        openStatus(static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData())));
    }
}

void CCBSceneSupportHistory::openStatus(int index)
{
    CCBScenePartsListSupportHistoryList* list = getList();
    CCBScenePartsButtonFriend* row = list ? list->getButtonTag(index) : nullptr;
    auto* dict = row ? row->getUserInfo() : nullptr;
    auto* leader = dict ? dynamic_cast<CCSaveMonsterData*>(dict->objectForKey("leader")) : nullptr;
    if (!leader) {
        return;
    }
    const savemonsterdata record = leader->getData();
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    m_statusParameter =
        CCBSceneStatus::createParameterFromMonsterData(record, "CCBSceneSupportHistory.ccbi", "SceneIdle");
    m_statusParameter->setObject(CCInteger::create(1), "scenePop");
    m_statusParameter->retain();
    m_goingToStatus = true;
    if (_ccbHeader) {
        _ccbHeader->setReEnterFlag(true);
    }
    CCBSceneManager::sharedCCBSceneManager()->pushScene("CCBSceneStatus.ccbi", "SceneIn", m_statusParameter);
}
