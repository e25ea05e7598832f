#include "ccb/sceneparts/CCBScenePartsListFriendsMailbox.h"

#include <clocale>

#include "ccb/obj/BoundMembers.h"
#include "ccb/scene/friend/CCBSceneFriendsMailbox.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "common/CCLocalizedString.h"
#include "common/KvMacro.h"
#include "common/KvCommon.h"
#include "data/CharacterParameter.h"
#include "data/FriendList.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;
using friendrows::intValue;
using friendrows::textValue;

namespace {

constexpr int kRowX = 160;
constexpr float kTopGap = 50.f;
constexpr float kFooterGap = 80.f;
constexpr float kFooterOutX = 480.f;
constexpr int kPreviewCharacters = 12;
constexpr float kIconShift = 14.f;
constexpr int kListIconStyle = 8;

using boundmembers::setShown;

void setLabel(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

// Bytes of the character a byte leads: 1 for a byte with the top bit clear, else its leading
// one bits.
size_t characterBytes(unsigned char lead)
{
    if (!(lead & 0x80)) {
        return 1;
    }
    size_t bytes = 0;
    for (unsigned char bits = lead & 0xFC; bits & 0x80; bits = static_cast<unsigned char>(bits << 1)) {
        ++bytes;
    }
    return bytes;
}

// Drops the bytes of a character the text's end cut short.
void dropIncompleteCharacter(std::string& text)
{
    size_t lead = text.size();
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) {
        --lead;
    }
    if (lead == 0) {
        text.clear();  // only continuation bytes are left
        return;
    }
    --lead;
    const unsigned char byte = static_cast<unsigned char>(text[lead]);
    if ((byte & 0xC0) == 0xC0 && lead + characterBytes(byte) > text.size()) {
        text.erase(lead);
    }
}

CCDictionary* dictionaryOf(CCBScenePartsListButton* row)
{
    return row ? row->getUserInfo() : nullptr;
}

} // namespace

void CCBScenePartsListFriendsMailbox::onEnter()
{
    CCBScenePartslListContainer::onEnter();
    std::setlocale(LC_CTYPE, "ja_JP.UTF-8");
}

CCBScenePartsButtonMail* CCBScenePartsListFriendsMailbox::getButtonTag(int index) const
{
    return dynamic_cast<CCBScenePartsButtonMail*>(getChildByTag(index));
}

void CCBScenePartsListFriendsMailbox::setButtonsTouchEnabled(bool enabled)
{
    if (CCArray* children = getChildren()) {
        for (CCObject* child : *children) {
            if (auto* row = dynamic_cast<CCBScenePartsButtonMail*>(child)) {
                row->setButtonsTouchEnabled(enabled);
            }
        }
    }
}

void CCBScenePartsListFriendsMailbox::changeLetterPanel(CCBScenePartsButtonMail* row, bool opened)
{
    if (!row) {
        return;
    }
    setShown(row->_ccbLetterPanel, !opened);
    setShown(row->m_ccbNewNode, !opened);
    setShown(row->_ccbLetterPanelMask, opened);
}

void CCBScenePartsListFriendsMailbox::readMail(int index)
{
    CCBScenePartsButtonMail* row = getButtonTag(index);
    if (!row) {
        return;
    }
    setShown(row->m_ccbNewNode, false);
    changeLetterPanel(row, true);
    CCDictionary* dict = row->getUserInfo();
    if (dict) {
        dict->setObject(CCInteger::create(0), "newmail");
    }
    const int type = intValue(dict, "type");
    ThumbnailSprite* thumbnail = nullptr;
    if (type == 1) {
        thumbnail = ThumbnailSprite::createWithOfficialFile();
    } else if (type == 2) {
        auto* user = dict ? dynamic_cast<CCDictionary*>(dict->objectForKey("user")) : nullptr;
        thumbnail = getThumbnailFromLeader(user ? dynamic_cast<CCDictionary*>(user->objectForKey("leader")) : nullptr);
    }
    if (thumbnail && row->_ccbThumbnail) {
        thumbnail->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
        thumbnail->setDelegate(this);
        thumbnail->setColor(ccColor3B{160, 160, 160});
        row->_ccbThumbnail->addChild(thumbnail, 1, CCBScenePartsButtonMail::kIconTag);
    }
}

const char* CCBScenePartsListFriendsMailbox::getLastSendTimeStr(long long time, std::string* number,
                                                                std::string* unit)
{
    const long long minutes = (KvCommon::getServerClock() - time) / 60;
    long long count;
    const char* textKey;
    const char* unitKey;
    if (minutes <= 59) {
        count = minutes < 0 ? 0 : minutes;
        textKey = "CCBSCENEPARTSLISTFRIENDSMAILBOX_606_0";
        unitKey = "CCBSCENEPARTSLISTFRIENDSMAILBOX_604_0";
    } else if (minutes < 1440) {
        count = minutes / 60;
        textKey = "CCBSCENEPARTSLISTFRIENDSMAILBOX_616_0";
        unitKey = "CCBSCENEPARTSLISTFRIENDSMAILBOX_614_0";
    } else {
        count = minutes / 1440;
        textKey = "CCBSCENEPARTSLISTFRIENDSMAILBOX_626_0";
        unitKey = "CCBSCENEPARTSLISTFRIENDSMAILBOX_624_0";
    }
    if (number && unit) {
        *number = std::to_string(count);
        *unit = CCLocalizedString(unitKey, "");
    }
    m_ageText = KvMacro::countStr(textKey, count);
    return m_ageText.c_str();
}

std::string CCBScenePartsListFriendsMailbox::substringTitle(const char* text, int start, int count)
{
    if (!text) {
        return "";
    }
    std::string copy = text;
    KvCommon::strReplace(copy, "\\n", "\n");
    const size_t lineBreak = copy.find('\n');
    const std::string given = text;
    size_t pos = given.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    size_t from = std::string::npos;
    int character = 1;
    while (pos < given.size()) {
        if (lineBreak != std::string::npos && lineBreak > 0 && pos > lineBreak) {
            break;
        }
        if (character == start + count + 1) {
            break;
        }
        if (character == start + 1) {
            from = pos;
        }
        pos += characterBytes(static_cast<unsigned char>(given[pos]));
        ++character;
    }
    std::string preview;
    if (from != std::string::npos && from < copy.size()) {
        preview = copy.substr(from, std::min(pos, copy.size()) - from);
    }
    const size_t space = preview.rfind(' ');
    if (space != std::string::npos) {
        preview.erase(space);
    } else if (preview.size() >= 3) {
        preview.erase(preview.size() - 3);
        dropIncompleteCharacter(preview);
    }
    return preview + "...";
}

std::string CCBScenePartsListFriendsMailbox::replaceText(const std::string& text, const std::string& from,
                                                         const std::string& to)
{
    std::string result = text;
    KvCommon::strReplace(result, from, to);
    return result;
}

bool CCBScenePartsListFriendsMailbox::friendCheck(int userId)
{
    for (const GuestUserData& guest : FriendList::getFriendlist()) {
        if (guest.userId == userId) {
            return true;
        }
    }
    return false;
}

CCSpriteMonsterIcon* CCBScenePartsListFriendsMailbox::getMonsterIconFromLeader(CCDictionary* leader)
{
    MonsterParameter parameter;
    parameter.getMonsterParameterFromSerialId(intValue(leader, "serialid"), intValue(leader, "lv"));
    return CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, nullptr, false);
}

ThumbnailSprite* CCBScenePartsListFriendsMailbox::getThumbnailFromLeader(CCDictionary* leader)
{
    CharacterParameter* chara = getCharacterParameterFromLeaderData(leader);
    ThumbnailSprite* thumbnail = ThumbnailSprite::createWithCharacterParameter(chara, this, false);
    chara->release();
    return thumbnail;
}

void CCBScenePartsListFriendsMailbox::contentMakeData()
{
    std::vector<MailData>& mails = CCBSceneFriendsMailbox::m_MailList;
    for (size_t i = 0; i < mails.size(); ++i) {
        CCDictionary* dict = KvCommon::convertMailData(&mails[i]);
        dict->setObject(CCInteger::create(static_cast<int>(i)), "index");
        dict->setObject(CCInteger::create(static_cast<int>(i)), "mailindex");
        m_contentData->addObject(dict);
    }
}

void CCBScenePartsListFriendsMailbox::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, getContentCount() * kRowGap + kExtraHeight));
}

void CCBScenePartsListFriendsMailbox::reloadContainer()
{
    reloadKeepingRows();
}

void CCBScenePartsListFriendsMailbox::createAllCell()
{
    const int n = getContentCount();
    if (CCArray* children = getChildren()) {
        std::vector<CCNode*> beyond;
        for (CCObject* child : *children) {
            if (auto* row = dynamic_cast<CCBScenePartsButtonMail*>(child); row && row->getTag() >= n) {
                beyond.push_back(row);
            }
        }
        for (CCNode* row : beyond) {
            row->removeFromParentAndCleanup(true);
        }
    }
    const float height = getContentSize().height;
    for (int i = 0; i < n; ++i) {
        CCBScenePartsButtonMail* row = getButtonTag(i);
        const bool fresh = !row;
        if (fresh) {
            row = CCBScenePartsButtonMail::readFile();
            if (!row) {
                continue;
            }
            row->setVisible(false);
        }
        if (row->_ccbThumbnail) {
            row->_ccbThumbnail->removeChildByTag(CCBScenePartsButtonMail::kIconTag, true);
        }
        auto* dict = static_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        row->setTag(i);
        row->setPosition(CCPoint(kRowX, height - (kTopGap + kRowGap * i)));
        row->setDelegate(this);
        row->setUserInfo(dict);
        if (row->_ccbButton) {
            row->_ccbButton->setZoomOnTouchDown(true);
        }
        const bool unread = intValue(dict, "newmail") != 0;
        setShown(row->m_ccbNewNode, unread);
        changeLetterPanel(row, !unread);
        auto* user = dynamic_cast<CCDictionary*>(dict->objectForKey("user"));
        auto* leader = user ? dynamic_cast<CCDictionary*>(user->objectForKey("leader")) : nullptr;
        const long long sent = friendrows::longValue(dict, "time");
        CCSpriteMonsterIcon* icon = nullptr;
        switch (intValue(dict, "type")) {
        case 1: {
            row->initFromButtonType(1, unread);
            setLabel(row->_ccbUserName, CCLocalizedString("CCBSCENEPARTSLISTFRIENDSMAILBOX_219_0", ""));
            setLabel(row->_ccbJikanText, getLastSendTimeStr(sent, nullptr, nullptr));
            SavePlayerData player;
            KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
            const std::string text = replaceText(textValue(dict, "text"), "[USERNAME]", player.name);
            if (row->_ccbMessage) {
                row->_ccbMessage->setString(substringTitle(text.c_str(), 0, kPreviewCharacters).c_str());
            }
            icon = CCSpriteMonsterIcon::createWithOfficialFile();
            if (icon) {
                icon->setMonsterID(kOfficialMonsterId);
                icon->setIsFriends(false);
            }
            break;
        }
        case 2:
            row->initFromButtonType(2, unread);
            setLabel(row->_ccbUserName, textValue(user, "name"));
            setLabel(row->_ccbJikanText, getLastSendTimeStr(sent, nullptr, nullptr));
            if (row->_ccbMessage) {
                row->_ccbMessage->setString(substringTitle(textValue(dict, "text").c_str(), 0, kPreviewCharacters).c_str());
            }
            row->pauseSchedulerAndActions();
            icon = getMonsterIconFromLeader(leader);
            if (icon) {
                icon->setIsFriends(friendCheck(intValue(user, "userId")));
            }
            break;
        case 3:
            row->initFromButtonType(3, unread);
            setLabel(row->_ccbUserNameRec, textValue(user, "name"));
            setLabel(row->_ccbUserRankRec, std::to_string(intValue(user, "rank")));
            setShown(row->_ccbUserRankRec, true);
            setLabel(row->_ccbTimeText, getLastSendTimeStr(sent, nullptr, nullptr));
            icon = getMonsterIconFromLeader(leader);
            break;
        default:
            break;
        }
        if (icon) {
            icon->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
            icon->setStyle(kListIconStyle);
            icon->setFavoriteEnabled(intValue(dict, "protect") == 1);
            icon->setNewEnabled(false);
            if (CCNode* holder = row->_ccbThumbnail) {
                holder->removeChildByTag(CCBScenePartsButtonFriend::kThumbnailTag, true);
                holder->addChild(icon, 1, CCBScenePartsButtonMail::kIconTag);
                icon->setPositionX(icon->getPositionX() + kIconShift);
            }
            icon->setDelegate(this);
        }
        if (fresh) {
            addChild(row, 1);
        }
    }
    if (n == 0) {
        setShown(m_footer, false);
        return;
    }
    const CCPoint footerAt(getContentSize().width / 2.f, height - (n * kRowGap + kTopGap) - kFooterGap);
    if (!m_footer) {
        std::string text = CCLocalizedString("CCBSCENEPARTSLISTFRIENDSMAILBOX_412_0", "");
        KvCommon::strReplace(text, "|", "\n");
        m_footer = CCLabelBMFont::create(text.c_str(), CCLocalizedString("LANGUAGEFONT_M", ""),
                                         kCCLabelAutomaticWidth, kCCTextAlignmentLeft);
        m_footer->setTag(kFooterTag);
        m_footer->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_footer->setPosition(footerAt);
        addChild(m_footer);
    } else {
        m_footer->setPosition(footerAt);
        m_footer->setVisible(true);
    }
}

void CCBScenePartsListFriendsMailbox::pressedListButton(CCBScenePartsListButton* row)
{
    if (m_delegate) {
        m_delegate->pressedListButton(row);
    }
    CCBScenePartsButtonMail* same = row ? getButtonTag(row->getTag()) : nullptr;
    if (same && intValue(dictionaryOf(same), "type") != 3) {
        changeLetterPanel(same, true);
    }
}

void CCBScenePartsListFriendsMailbox::thumbnailTapEvent(ThumbnailSprite* sender, CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->thumbnailTapEvent(sender, touch);
    }
}

void CCBScenePartsListFriendsMailbox::thumbnailLongTapEvent(ThumbnailSprite* sender, CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->thumbnailLongTapEvent(sender, touch);
    }
}

void CCBScenePartsListFriendsMailbox::eventTouchBegan(CCObject* sender, CCTouch*)
{
    if (m_delegate) {
        m_delegate->eventTouchBegan(sender);
    }
}

void CCBScenePartsListFriendsMailbox::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (m_delegate) {
        m_delegate->eventTouchEnd(sender);
    }
}

void CCBScenePartsListFriendsMailbox::eventTouchMoved(CCObject* sender, CCTouch*)
{
    if (m_delegate) {
        m_delegate->eventTouchMoved(sender);
    }
}

void CCBScenePartsListFriendsMailbox::eventLongTimeTouch(CCObject* sender)
{
    if (m_delegate) {
        m_delegate->eventLongTimeTouch(sender);
    }
}

void CCBScenePartsListFriendsMailbox::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    CCBScenePartsButtonMail* row = getButtonTag(intValue(dynamic_cast<CCDictionary*>(data), "index"));
    if (row) {
        row->runAnimationsForSequenceNamed("SceneIn", 0.f);
        row->setVisible(true);
    }
    friendrows::slideFooterOnLast(m_contentData, data, m_footer, row, "SceneIn", kRowX);
}

void CCBScenePartsListFriendsMailbox::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    CCBScenePartsButtonMail* row = getButtonTag(intValue(dynamic_cast<CCDictionary*>(data), "index"));
    if (row) {
        row->runAnimationsForSequenceNamed("SceneOut", 0.f);
    }
    friendrows::slideFooterOnLast(m_contentData, data, m_footer, row, "SceneOut", kFooterOutX);
}
