#include "ccb/sceneparts/CCBScenePartsListFriendsSendMail.h"

#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/FriendList.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;
using friendrows::intValue;

namespace {

constexpr float kRowX = 160.f;
constexpr float kSortedTop = 86.f;
constexpr float kFooterGap = 280.f;
constexpr float kFooterOutX = 480.f;

const friendrows::FriendListForm kForm = {
    {"CCBSCENEPARTSLISTFRIENDSSENDMAIL_479_0", "CCBSCENEPARTSLISTFRIENDSSENDMAIL_483_0",
     "CCBSCENEPARTSLISTFRIENDSSENDMAIL_487_0"},
    0.f,
    false,
    true,
    {6, 0, 0, 0, 8},
};

} // namespace

void CCBScenePartsListFriendsSendMail::setButtonsTouchEnabled(bool enabled)
{
    for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(this)) {
        if (row->m_ccbButton) {
            row->m_ccbButton->setTouchEnabled(enabled);
        }
    }
}

void CCBScenePartsListFriendsSendMail::contentMakeData()
{
    friendrows::appendGuests(m_contentData, FriendList::mailList);
}

void CCBScenePartsListFriendsSendMail::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, getContentCount() * kRowGap + kExtraHeight));
}

const char* CCBScenePartsListFriendsSendMail::getLastPlayTimeStr(long long time)
{
    m_lastPlayTime = friendrows::lastPlayText(kForm, time);
    return m_lastPlayTime.c_str();
}

void CCBScenePartsListFriendsSendMail::createAllCell()
{
    const float lastY = friendrows::buildFriendRows(this, this, this, m_orders, kForm,
                                                    [this](long long t) { return std::string(getLastPlayTimeStr(t)); });
    if (getContentCount() == 0) {
        if (m_footer) {
            m_footer->setVisible(false);
        }
        return;
    }
    const CCPoint footerAt(getContentSize().width / 2.f, lastY - kFooterGap);
    if (m_footer) {
        m_footer->setPosition(footerAt);
        return;
    }
    std::string text = CCLocalizedString("CCBSCENEPARTSLISTFRIENDSSENDMAIL_272_0", "");
    KvCommon::strReplace(text, "|", "\n");
    m_footer = CCLabelBMFont::create(text.c_str(), CCLocalizedString("LANGUAGEFONT_M", ""), kCCLabelAutomaticWidth,
                                     kCCTextAlignmentLeft);
    m_footer->setTag(kFooterTag);
    m_footer->setAnchorPoint(CCPoint(0.5f, 0.f));
    m_footer->setPosition(footerAt);
    addChild(m_footer);
}

bool CCBScenePartsListFriendsSendMail::compare(const FriendOrderValueButtonList& a,
                                               const FriendOrderValueButtonList& b)
{
    return friendrows::compareFriends(a, b);
}

void CCBScenePartsListFriendsSendMail::sortList(int target)
{
    friendrows::sortFriendRows(this, m_orders, target, kSortedTop, kForm);
}

void CCBScenePartsListFriendsSendMail::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    runRowTimeline(data, "SceneIn", true, m_footer, kRowX);
}

void CCBScenePartsListFriendsSendMail::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    runRowTimeline(data, "SceneOut", false, m_footer, kFooterOutX);
}
