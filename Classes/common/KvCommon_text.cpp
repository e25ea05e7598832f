// Text helpers, number formatting, picture names, relative times, and the guest and mail
// records read from server lists.

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "common/CCLocalizedString.h"
#include "common/CCTime_t.h"
#include "common/DataTextFormat.h"
#include "common/GuestUserData.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/MailData.h"
#include "common/QuorvathCommon.h"
#include "common/SupportUserData.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCTouch.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/KvCommon_objc.h"

namespace {

const char* held(const std::string& text)
{
    return engine::CCString::create(text)->getCString();
}

std::string localized(const char* key)
{
    return CCLocalizedString(key, nullptr);
}

// Separators within the leading run of digits (after a minus sign); what follows the run,
// such as a fraction, is kept as it is.
std::string grouped(const std::string& text, const char* separator)
{
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    if (end == start) {
        end = text.size();  // no digits: group the characters
    }
    std::string out = text.substr(0, start);
    size_t length = end - start;
    for (size_t i = 0; i < length; ++i) {
        if (i >= 1 && (length - i) % 3 == 0) {
            out += separator;
        }
        out += text[start + i];
    }
    return out + text.substr(end);
}

// The first numbers of a JSON array, at most four; missing slots keep their value.
void readSkills(const picojson::object& leader, int (&skills)[4])
{
    const picojson::array& ids = JsonRead::array(leader, "skill_ids");
    int n = 0;
    for (const picojson::value& id : ids) {
        if (n == 4) {
            break;
        }
        if (id.is<double>()) {
            skills[n++] = JsonRead::toInt(&id);
        }
    }
}

void fillLeaderFromMaster(savemonsterdata& m)
{
    MasterMonsterData master;
    if (!KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m.serialid, &master)) {
        master = MasterMonsterData();
    }
    m.name = master.name;
    m.step = 0;
    m.before_lv = m.lv;
    m.before_exp = m.exp;
    auto stat = [&](int low, int high, int growth) {
        return QuorvathCommon::calcStatusParameter(m.lv, master.max_level, low, high, growth, 0);
    };
    m.max_hp = stat(master.default_hp, master.max_hp, master.grow_hp);
    m.max_mp = stat(master.default_mp, master.max_mp, master.grow_mp);
    m.atk = stat(master.default_attack, master.max_attack, master.grow_attack);
    m.def = stat(master.default_defense, master.max_defense, master.grow_defense);
    m.spd = stat(master.default_speed, master.max_speed, master.grow_speed);
    m.intelli = stat(master.default_intelli, master.max_intelli, master.grow_intelli);
    m.now_hp = m.max_hp;
    m.now_mp = m.max_mp;
    m.atk_kind = master.attack_kind;
    m.type = master.type;
    m.size = master.size;
    m.resistance_id = master.resistance_id;
    const int properties[6] = {master.property_1, master.property_2, master.property_3,
                               master.property_4, master.property_5, master.property_6};
    for (int i = 0; i < 6; ++i) {
        m.property[i] = properties[i];
    }
    m.hpPlus = m.mpPlus = m.atkPlus = m.defPlus = m.spdPlus = m.intPlus = m.healPlus = 0;
    m.skill_exp = 0;
}

void setInt(engine::CCDictionary* d, const char* key, int v)
{
    d->setObject(engine::CCInteger::create(v), key);
}

void setText(engine::CCDictionary* d, const char* key, const std::string& v)
{
    d->setObject(engine::CCString::create(v), key);
}

engine::CCArray* instanceNames()
{
    static engine::CCArray* names = [] {
        auto* array = new engine::CCArray();
        return array;
    }();
    return names;
}

} // namespace

// ---- Text ----

void KvCommon::strReplace(std::string& s, std::string from, std::string to)
{
    if (from.empty()) {
        return;
    }
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

int KvCommon::strWordCount(std::string& s, std::string word)
{
    if (word.empty()) {
        return 0;
    }
    int count = 0;
    for (size_t pos = s.find(word); pos != std::string::npos; pos = s.find(word, pos + word.size())) {
        ++count;
    }
    return count;
}

int KvCommon::countString(std::string& s, int pos, std::string word)
{
    if (word.empty() || pos < 0) {
        return 0;
    }
    int count = 0;
    size_t from = static_cast<size_t>(pos);
    while (from <= s.size()) {
        size_t found = s.find(word, from);
        if (found == std::string::npos) {
            break;
        }
        if (found == static_cast<size_t>(pos)) {
            s.erase(found, 1);
        } else {
            ++count;
        }
        from = found + word.size();
    }
    return count;
}

std::string KvCommon::getEndLineCode(std::string& s)
{
    if (s.find("\r\n") != std::string::npos) {
        return "\r\n";
    }
    if (s.find('\r') != std::string::npos) {
        return "\r";
    }
    if (s.find('\n') != std::string::npos) {
        return "\n";
    }
    return "";
}

void KvCommon::strReplaceEndLineCode(std::string& s, const char* to)
{
    std::string code = getEndLineCode(s);
    if (!code.empty()) {
        strReplace(s, code, to ? to : "");
    }
}

std::string KvCommon::convertBreakLine(std::string s)
{
    strReplace(s, "\\n", "\n");
    return s;
}

std::vector<std::string> KvCommon::split(std::string s, std::string sep)
{
    std::vector<std::string> pieces;
    if (sep.empty()) {
        pieces.push_back(s);
        return pieces;
    }
    size_t start = 0;
    for (size_t found = s.find(sep); found != std::string::npos; found = s.find(sep, start)) {
        pieces.push_back(s.substr(start, found - start));
        start = found + sep.size();
    }
    pieces.push_back(s.substr(start));
    return pieces;
}

bool KvCommon::isNumber(std::string s)
{
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool KvCommon::isBirthday(int year, int month)
{
    std::tm now = engine::Clock::localTime(engine::Clock::wallSeconds());
    int thisYear = now.tm_year + 1900;
    if (year < 1900 || year > thisYear || month < 1 || month > 12) {
        return false;
    }
    return year < thisYear || month <= now.tm_mon + 1;
}

int KvCommon::getCharByte(unsigned char lead)
{
    if (lead < 194) {
        return 1;
    }
    if (lead <= 223) {
        return 2;
    }
    if (lead <= 239) {
        return 3;
    }
    if (lead <= 247) {
        return 4;
    }
    if (lead <= 251) {
        return 5;
    }
    if (lead <= 253) {
        return 6;
    }
    return 1;
}

int KvCommon::mblenWord(const char* s) { return KvCommon_objc::mblenWord(s ? s : ""); }
int KvCommon::mblenWord(std::string& s) { return mblenWord(s.c_str()); }
int KvCommon::mblenWordWith3ByteChara(const char* s) { return mblenWord(s); }
int KvCommon::mblenWordWith3ByteChara(std::string& s) { return mblenWord(s.c_str()); }

std::string KvCommon::mbSubstr(const char* s, int start, int count)
{
    return KvCommon_objc::mbSubstr(s ? s : "", start, count);
}

std::string KvCommon::mbSubstr(std::string& s, int start, int count) { return mbSubstr(s.c_str(), start, count); }
std::string KvCommon::mbSubstrWith3ByteChara(const char* s, int start, int count) { return mbSubstr(s, start, count); }

std::string KvCommon::mbSubstrWith3ByteChara(std::string& s, int start, int count)
{
    return mbSubstr(s.c_str(), start, count);
}

std::string KvCommon::getLineBreakerProcessedMessage(const char* message)
{
    std::string text = message ? message : "";
    if (text.size() > 39 && text[38] == ' ') {
        return text.substr(0, 38) + "\n" + text.substr(39);
    }
    size_t space = text.find_last_of(' ', 38);
    if (space == std::string::npos) {
        return text;  // no space to break at
    }
    return text.substr(0, space) + "\n" + text.substr(space + 1);
}

const char* KvCommon::getLastPlayTimeStr(int from, int to, std::string* number, std::string* unit)
{
    int64_t minutes = (static_cast<int64_t>(to) - from) / 60;
    int64_t count;
    std::string text;
    std::string unitText;
    if (minutes <= 59) {
        count = minutes < 0 ? 0 : minutes;
        unitText = localized("KVCOMMON_2707_0");
        text = localized("KVCOMMON_2709_0");
    } else if (minutes < 1440) {
        count = minutes / 60;
        unitText = localized("KVCOMMON_2716_0");
        text = localized("KVCOMMON_2717_0");
    } else {
        count = minutes / 1440;
        unitText = localized("KVCOMMON_2723_0");
        text = localized("KVCOMMON_2724_0");
    }
    if (number) {
        *number = std::to_string(count);
    }
    if (unit) {
        *unit = unitText;
    }
    return held(DataTextFormat::format(KvMacro::countedStr(text, count), {count}));
}

// ---- Numbers ----

std::string KvCommon::stringThousandsSeparator(const char* digits, bool usd)
{
    return std::string(usd ? "USD " : "") + grouped(digits ? digits : "", ",");
}

std::string KvCommon::stringThousandsSeparator(const char* digits) { return stringThousandsSeparator(digits, false); }
std::string KvCommon::stringThousandsSeparator(int v, bool usd) { return stringThousandsSeparator(std::to_string(v).c_str(), usd); }
std::string KvCommon::stringThousandsSeparator(int v) { return stringThousandsSeparator(v, false); }

std::string KvCommon::stringThousandsSeparator(double v, bool usd)
{
    std::ostringstream out;
    out << v;
    return stringThousandsSeparator(out.str().c_str(), usd);
}

std::string KvCommon::stringThousandsSeparatorUserId(const char* id) { return grouped(id ? id : "", " "); }

// ---- Picture names ----

const char* KvCommon::getThumbnailFileNameFormSerialId(const char* serialId)
{
    return held(engine::stringWithFormat("images/icon/monster/MS_%09d_M.png", serialId ? std::atoi(serialId) : 0));
}

const char* KvCommon::getCharactorFileNameFormSerialId(const char* serialId)
{
    return getThumbnailFileNameFormSerialId(serialId);
}

const char* KvCommon::getItemFileNameFormSerialId(const char* id)
{
    return held("item/S/it_" + std::string(id ? id : "") + "_s.png");
}

const char* KvCommon::getItemLFileNameFormSerialId(const char* id)
{
    return held("item/L/it_" + std::string(id ? id : "") + "_l.png");
}

engine::CCTexture2D* KvCommon::createAreaBgTexture(const char* questId, bool& isDummy)
{
    std::string id = questId ? questId : "";
    std::string rest = id.size() > 2 ? id.substr(2) : "";
    const char* prefix = getStoryTypeFromQuestId(id.c_str()) == 4 ? "map/image/questbg_sq" : "map/image/questbg_qs";
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    engine::CCTexture2D* texture = cache->addImage((prefix + rest + ".png").c_str());
    isDummy = texture == nullptr;
    return texture ? texture : cache->addImage("map/image/questbg_dummy.png");
}

// ---- Guest and mail records ----

void KvCommon::parseGuestUserData(std::vector<GuestUserData>& out, const picojson::object& users)
{
    int strangers = 0;
    for (const auto& member : users) {
        const picojson::object& u = JsonRead::asObject(member.second);
        GuestUserData g;
        g.userId = JsonRead::num(u, "usrId");
        if (g.userId <= 0) {
            continue;
        }
        g.name = JsonRead::str(u, "name");
        g.message = JsonRead::str(u, "message");
        g.region = JsonRead::num(u, "region");
        g.friendType = JsonRead::num(u, "friend");
        g.rank = JsonRead::num(u, "rank");
        g.favorite = JsonRead::num(u, "favorite");
        g.battlecount = JsonRead::num(u, "battlecount");
        g.wincount = JsonRead::num(u, "wincount");
        g.friend_count = JsonRead::num(u, "friend_count");
        g.friend_max = JsonRead::num(u, "friend_max");
        const picojson::object& leader = JsonRead::object(u, "leader");
        savemonsterdata& m = g.leader;
        m.serialid = JsonRead::num(leader, "serialid");
        m.lv = JsonRead::num(leader, "lv");
        m.exp = JsonRead::num(leader, "exp");
        m.skill_lv = JsonRead::num(leader, "skill_lv");
        m.inventoryId = JsonRead::num(leader, "key_id");
        if (JsonRead::truthy(leader, "nick_name")) {
            m.nick_name = JsonRead::str(leader, "nick_name");
        }
        if (m.serialid <= 0) {
            continue;
        }
        fillLeaderFromMaster(m);
        m.friendType = g.friendType;
        readSkills(leader, m.skill);
        g.friend_active = JsonRead::num(u, "friend_active");
        g.register_time = JsonRead::num(u, "register_time");
        g.finish_time = JsonRead::num(u, "finish_time");
        g.point = JsonRead::num(u, "point");
        g.newfriend = JsonRead::truthy(u, "newfriend") ? JsonRead::num(u, "newfriend") : 0;
        if (g.friendType == 0 && ++strangers > 5) {
            continue;
        }
        out.push_back(g);
    }
}

void KvCommon::parseMailData(std::vector<MailData>& out, const picojson::object& mails)
{
    for (const auto& member : mails) {
        const picojson::object& o = JsonRead::asObject(member.second);
        MailData mail;
        mail.type = JsonRead::num(o, "type");
        if (JsonRead::truthy(o, "text")) {
            mail.text = JsonRead::str(o, "text");
        }
        mail.time = JsonRead::num64(o, "time");
        mail.mail_id = JsonRead::str(o, "mail_id");
        mail.newmail = JsonRead::num(o, "newmail");
        mail.reward = JsonRead::truthy(o, "reward") ? JsonRead::num(o, "reward") : 0;
        mail.protect = JsonRead::num(o, "protect");
        if ((mail.type == 2 || mail.type == 3) && JsonRead::truthy(o, "user")) {
            const picojson::object& u = JsonRead::object(o, "user");
            GuestUserData& g = mail.user;
            g.userId = JsonRead::num(u, "usrId");
            g.name = JsonRead::str(u, "name");
            g.message = JsonRead::str(u, "message");
            g.region = JsonRead::num(u, "region");
            g.friendType = JsonRead::num(u, "friend");
            g.rank = JsonRead::num(u, "rank");
            g.favorite = JsonRead::num(u, "favorite");
            const picojson::object& leader = JsonRead::object(u, "leader");
            g.leader.serialid = JsonRead::num(leader, "serialid");
            g.leader.lv = JsonRead::num(leader, "lv");
            g.leader.exp = JsonRead::num(leader, "exp");
            g.leader.skill_lv = JsonRead::num(leader, "skill_lv");
            g.leader.skill_exp = JsonRead::num(leader, "skill_exp");
            g.leader.step = 0;
            readSkills(leader, g.leader.skill);
            g.friend_active = JsonRead::num(u, "friend_active");
            g.register_time = JsonRead::num(o, "register_time");
            g.finish_time = JsonRead::num(o, "finish_time");
            g.point = JsonRead::num(o, "point");
        }
        out.push_back(mail);
    }
}

engine::CCDictionary* KvCommon::convertGuestUserData(GuestUserData* g)
{
    auto* d = engine::CCDictionary::create();
    if (!g) {
        return d;
    }
    setInt(d, "userId", g->userId);
    setText(d, "name", g->name);
    setText(d, "message", g->message);
    setInt(d, "region", g->region);
    setInt(d, "friend_type", g->friendType);
    setInt(d, "rank", g->rank);
    setInt(d, "favorite", g->favorite);
    setInt(d, "battlecount", g->battlecount);
    setInt(d, "wincount", g->wincount);
    auto* leader = engine::CCDictionary::create();
    const savemonsterdata& m = g->leader;
    setInt(leader, "serialid", m.serialid);
    setInt(leader, "lv", m.lv);
    setInt(leader, "skill_lv", m.skill_lv);
    setInt(leader, "exp", m.exp);
    setInt(leader, "step", m.step);
    setInt(leader, "hpPlus", m.hpPlus);
    setInt(leader, "mpPlus", m.mpPlus);
    setInt(leader, "atkPlus", m.atkPlus);
    setInt(leader, "defPlus", m.defPlus);
    setInt(leader, "spdPlus", m.spdPlus);
    setInt(leader, "intPlus", m.intPlus);
    setInt(leader, "healPlus", m.healPlus);
    setInt(leader, "favorite", m.favorite ? 1 : 0);
    const char* const skills[4] = {"skill1", "skill2", "skill3", "skill4"};
    for (int i = 0; i < 4; ++i) {
        setInt(leader, skills[i], m.skill[i]);
    }
    d->setObject(leader, "leader");
    d->setObject(CCTime_t::create(g->friend_active), "friend_active");
    d->setObject(CCTime_t::create(g->register_time), "register_time");
    d->setObject(CCTime_t::create(g->finish_time), "finish_time");
    setInt(d, "point", g->point);
    setInt(d, "newfriend", g->newfriend);
    return d;
}

engine::CCDictionary* KvCommon::convertMailData(MailData* m)
{
    auto* d = engine::CCDictionary::create();
    if (!m) {
        return d;
    }
    setInt(d, "type", m->type);
    setText(d, "text", m->text);
    d->setObject(CCTime_t::create(static_cast<long>(m->time)), "time");
    setText(d, "mail_id", m->mail_id);
    if (m->type == 2 || m->type == 3) {
        d->setObject(convertGuestUserData(&m->user), "user");
    }
    setInt(d, "newmail", m->newmail);
    setInt(d, "reward", m->reward);
    setInt(d, "protect", m->protect);
    return d;
}

engine::CCDictionary* convertSupportHistoryData(SupportUserData* s)
{
    auto* d = engine::CCDictionary::create();
    if (!s) {
        return d;
    }
    setText(d, "name", s->name);
    setInt(d, "userId", s->userId);
    setInt(d, "monsterId", s->monsterId);
    setInt(d, "userLv", s->userLv);
    setInt(d, "monsterLv", s->monsterLv);
    setInt(d, "friendFlag", s->friendFlag);
    setInt(d, "lastLoginTime", s->lastLoginTime);
    return d;
}

// ---- Screen and touch ----

bool KvCommon::isALittleDistance(engine::CCTouch* touch, const engine::CCPoint& start)
{
    if (!touch) {
        return true;
    }
    engine::CCPoint now = touch->getLocationInView();
    float dx = now.x - start.x;
    float dy = now.y - start.y;
    engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
    float scale = (view->getScaleX() + view->getScaleY()) / 2.0f;
    int dpi = engine::CCDevice::getDPI();
    if (dpi <= 0) {
        return true;
    }
    float inches = std::sqrt(dx * dx + dy * dy) * scale / static_cast<float>(dpi);
    return std::fabs(inches) < 0.1f;
}

engine::CCRect KvCommon::getUIScreenBounds()
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCPoint origin = director->getVisibleOrigin();
    engine::CCSize size = director->getVisibleSize();
    return engine::CCRect(origin.x, origin.y, size.width, size.height);
}

engine::CCRect KvCommon::getUIScreenFrame() { return getUIScreenBounds(); }

void KvCommon::confirmFinishApplication() { KvCommon_objc::confirmFinishApplication(); }

void KvCommon::cntAddInstanceClass(const char* name)
{
    instanceNames()->addObject(engine::CCString::create(name ? name : ""));
}

void KvCommon::cntDelInstanceClass(const char* name)
{
    engine::CCArray* names = instanceNames();
    for (unsigned i = 0; i < names->count(); ++i) {
        auto* s = static_cast<engine::CCString*>(names->objectAtIndex(i));
        if (s->m_sString == (name ? name : "")) {
            names->removeObjectAtIndex(i);
            return;
        }
    }
}

void KvCommon::showCntInstanceClass()
{
    engine::CCArray* names = instanceNames();
    for (unsigned i = 0; i < names->count(); ++i) {
        (void)names->objectAtIndex(i);
    }
}
