#include "ccb/sceneparts/CCBScenePartsListFriendList.h"

#include "ccb/obj/BoundMembers.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/FriendList.h"
#include "data/MonsterParameter.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using friendrows::intValue;

namespace {

constexpr int kRowX = 160;
constexpr float kTopGap = 50.f;
constexpr float kFooterGap = 70.f;
constexpr float kFooterOutX = 480.f;

using boundmembers::setShown;

const friendrows::FriendListForm kForm = {
    {"CCBSCENEPARTSLISTFRIENDLIST_564_0", "CCBSCENEPARTSLISTFRIENDLIST_568_0", "CCBSCENEPARTSLISTFRIENDLIST_572_0"},
    2.f,
    true,
    false,
    {6, 8, 8, 8, 8},
};

} // namespace

void CCBScenePartsListFriendList::setButtonsTouchEnabled(bool enabled)
{
    for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(this)) {
        for (CCControlButton* button : {row->m_ccbButton, row->_ccbButtonDetail}) {
            if (button) {
                button->setTouchEnabled(enabled);
            }
        }
    }
}

void CCBScenePartsListFriendList::contentMakeData()
{
    // The friend list scene's guests (the list scenes share FriendList::shownList), then the mail form's.
    friendrows::appendGuests(m_contentData, FriendList::shownList);
    friendrows::appendGuests(m_contentData, FriendList::mailList);
}

void CCBScenePartsListFriendList::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, getContentCount() * kRowGap + kExtraHeight));
}

const char* CCBScenePartsListFriendList::getLastPlayTimeStr(long long time)
{
    m_lastPlayTime = friendrows::lastPlayText(kForm, time);
    return m_lastPlayTime.c_str();
}

void CCBScenePartsListFriendList::createAllCell()
{
    const int n = getContentCount();
    const float lastY = friendrows::buildFriendRows(this, this, this, m_orders, kForm,
                                                    [this](long long t) { return std::string(getLastPlayTimeStr(t)); });
    if (n == 0) {
        setShown(m_footer, false);
        return;
    }
    const CCPoint footerAt(kRowX, lastY - kFooterGap);
    if (!m_footer) {
        // Each lookup is taken before the next one reuses the table's result.
        const std::string footerText = CCLocalizedString("CCBSCENEPARTSLISTFRIENDLIST_287_0", "");
        const std::string footerFont = CCLocalizedString("LANGUAGEFONT_M", "");
        m_footer = CCLabelBMFont::create(footerText.c_str(), footerFont.c_str(), kCCLabelAutomaticWidth,
                                         kCCTextAlignmentLeft);
        m_footer->setTag(kFooterTag);
        m_footer->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_footer->setPosition(footerAt);
        addChild(m_footer);
    } else {
        m_footer->setPosition(footerAt);
    }
    setContentSize(CCSize(getContentSize().width, getContentSize().height + m_footer->getContentSize().height));
}

bool CCBScenePartsListFriendList::compare(const FriendOrderValueButtonList& a, const FriendOrderValueButtonList& b)
{
    return friendrows::compareFriends(a, b);
}

void CCBScenePartsListFriendList::sortList(int target)
{
    friendrows::sortFriendRows(this, m_orders, target, kTopGap, kForm);
}

void CCBScenePartsListFriendList::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    runRowTimeline(data, "SceneIn", true, m_footer, kRowX);
}

void CCBScenePartsListFriendList::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    runRowTimeline(data, "SceneOut", false, m_footer, kFooterOutX);
}
