#include "ccb/scene/CCBScenePopUpInformation.h"

#include "data/BadgeData.h"

int CCBScenePopUpInformation::m_nNewMailCount = 0;
int CCBScenePopUpInformation::m_nFriendMailCount = 0;
int CCBScenePopUpInformation::m_nFriendCount = 0;
int CCBScenePopUpInformation::m_nOtherCount = 0;
int CCBScenePopUpInformation::m_nGetFriendPoint = 0;
int CCBScenePopUpInformation::m_nFriendPoint = 0;
std::string CCBScenePopUpInformation::m_attentionTitle;
std::string CCBScenePopUpInformation::m_attentionText;

namespace {

int intOf(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<double>() ? static_cast<int>(it->second.get<double>()) : 0;
}

std::string textOf(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<std::string>() ? it->second.get<std::string>() : std::string();
}

} // namespace

void CCBScenePopUpInformation::parseGetNewCount(const picojson::object& counts, int localNew)
{
    m_nFriendMailCount = intOf(counts, "newfriend_count");
    m_nNewMailCount = localNew + intOf(counts, "newmail_count");
    BadgeData::setNewFriendsCount(m_nFriendMailCount);
    BadgeData::setNewMailCount(m_nNewMailCount);
}

void CCBScenePopUpInformation::parseHelpCount(const picojson::object& counts)
{
    m_nFriendCount = intOf(counts, "friend");
    m_nOtherCount = intOf(counts, "other");
    m_nGetFriendPoint = intOf(counts, "getpt");
    m_nFriendPoint = intOf(counts, "friendpt");
}

void CCBScenePopUpInformation::parseAttention(const picojson::object& attention)
{
    m_attentionTitle = textOf(attention, "title");
    m_attentionText = textOf(attention, "text");
}
