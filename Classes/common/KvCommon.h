#pragma once
// Static operations and state that every subsystem uses, grouped by role, one source file
// per group (KvCommon_<group>.cpp): server switches, the player's identity and key files,
// device strings, ciphers and codes, random values. Main thread only; no locks.

#include <array>
#include <memory>
#include <string>
#include <utility>

// ---- Clocks, server values and game formulas: includes ----
#include <cstdint>

#include "engine/base/CCGeometry.h"

struct savemonsterdata;
struct SavePartyData;
namespace engine {
class CCLabelBMFont;
} // namespace engine
// ---- end of clocks and formulas includes ----

// ---- Writable folder, files, unpacking and asset versions: includes ----
#include <atomic>

#include <picojson.h>

class KvAssetsManager;
namespace engine {
class CCSprite;
class CCTexture2D;
} // namespace engine

// What the asset download manager needs to fetch a package again after its unpacking failed.
struct KvUnpackRetry {
    std::string tag;
    int version = 0;
    std::string source;  // the package's download name
    unsigned size = 0;
    std::string folder;  // the destination folder
    int flag = 0;        // the package's folder flag
    std::string extra;
};
// ---- end of writable folder includes ----

// ---- Text, formatting, icon names, guest and mail records: includes ----
#include <vector>

struct GuestUserData;
struct MailData;
namespace engine {
class CCDictionary;
class CCTouch;
} // namespace engine
// ---- end of text includes ----

namespace engine {
class CCNode;
} // namespace engine

class KvCommon {
public:
    // ---- Server switches (set from the server-check reply) ----
    static void setServerMode(int mode);  // 0 production, anything else staging
    static int getServerMode();
    static void setZepEnv(int env);  // publisher payment environment, 0 = sandbox
    static int getZepEnv();
    static void setAddressFlag(int flag);  // 1 once the server check succeeded
    static int getAddressFlag();

    // ---- Identity record and key files (identity) ----
    static std::string getUserId();
    static void setUserId(const char* id);
    static void clearUserId();  // empties user id and UUID
    static std::string getUUID();
    static std::string generateUUID();  // a new UUID from the shell
    static void calcUUID();             // a new UUID stored in the record
    static std::string getDeviceId();   // the publisher SDK's device id
    // "001.bin": the record, read back; a missing or unreadable file leaves the record as is.
    static void loadUserKeyData();
    // Writes the record with a fresh IV through a temporary file renamed over the old one;
    // false (the old file intact) on any failure.
    static bool saveUserKeyData();
    // A new user id kept and written; when the file cannot be written the old id comes back
    // (memory and file as before) and the answer is false.
    static bool storeUserId(const std::string& id);
    static void deleteUserId();  // removes "001.bin"; the record stays
    // "010.bin": the session id; "" when the file is missing or unreadable.
    static std::string loadSidData();
    static bool saveSidData(std::string sid);
    // Account-transfer markers "009.bin" and "009b.bin" in the writable folder.
    static bool isDuringTransition();
    static bool isDuringTransitionB();

    // ---- Device and app strings from the shell (identity) ----
    static std::string getMacAddress();
    static std::string getSensor();
    static std::string getFingerprint();
    static std::string getUseragent();
    static std::string getVersionString();
    static std::string getAppliVersionString();
    static std::string getOSVersionString();
    static std::string getDeviceString();

    // ---- Ciphers and codes (cipher) ----
    // The shell's AES-128 with a 16-character key and IV. The result holds *outLen bytes and a
    // NUL after them; null when the cipher fails.
    static std::unique_ptr<unsigned char[]> AES128Encode(const unsigned char* data, unsigned size, const char* key,
                                                         const char* iv, unsigned* outLen);
    static std::unique_ptr<unsigned char[]> AES128Decode(const unsigned char* data, unsigned size, const char* key,
                                                         const char* iv, unsigned* outLen);
    static std::unique_ptr<unsigned char[]> AES128Encode_Userid(const unsigned char* data, unsigned size,
                                                                const char* key, const char* iv, unsigned* outLen);
    static std::array<unsigned char, 16> generateIv();  // 16 values 0-15, KvRandom's top four bits
    static std::string generateIvString();              // the same as 16 lower-case hex digits
    static std::string hextostr(const unsigned char* bytes);  // 16 bytes as 32 lower-case hex digits
    // The text scrambler of the identity header: "%04x" length, four characters per byte
    // (filler, filler, byte + offset, filler) and a 16-digit tail. "" for more than 250 bytes.
    static std::string encode(const char* data, int n);
    // The bytes of an encoded text, at most maxLen of them.
    static std::string decode(const char* text, int maxLen);
    static int crc32(const char* data, int len);  // zlib's CRC-32

    // ---- Random values (random) ----
    // A uniform integer in [a, b] from KvRandom, one draw; a (and no draw) when b < a.
    static int getRandValue(int a, int b);

    // ==== Clocks, server values and game formulas (clock, formula) ====
    // The server's "now" is the last server time carried forward by the local clock; a stored
    // time of 0 or below counts as none received. Server times are 64-bit seconds.
    static int getUnixTime();
    static float getTimeMilliSeconds();  // low 32 bits of the millisecond count; differences only
    static void setServerClock(int64_t t);
    static int64_t getServerClock();
    static void setStaminaHealClock(int64_t t);
    static int64_t getStaminaHealClock();
    // The game day of a server time: days since the epoch in UTC+9, each beginning at 04:00.
    static int64_t getGameDay(int64_t t);

    // Values of the last server reply.
    static void setParamVersion(std::string v);  // kept in the option block, written on change
    static std::string getParamVersion();
    // Each message: "" keeps it, "none" empties it, other texts replace it with their date.
    // The top-message file is written once when either changed.
    static void setTopMessage(std::string dev, std::string support, std::string devDate, std::string supportDate);
    static std::string getTopMessageFutureDevelopment();
    static std::string getTopMessageFromSupport();
    static void setStepupKeepLevel(bool keep);
    static bool getStepupKeepLevel();
    static void setAllowMaxLvIncrease(bool allow);
    static bool getAllowMaxLvIncrease();  // always false: the raised level cap is off
    static int getRealMaxLevel(int maxLevel, int step);
    static int getRealMaxLevel(const savemonsterdata& m);
    static void setDynamicItemMax(int max);
    static int getDynamicItemMax();
    static void setAreaSixteenEnabled(int enabled);
    static bool isAreaSixteenEnabled();
    static void setCancelSelectLan(bool cancel);
    static bool getCancelSelectLan();

    // Stone (premium currency) costs and coin formulas.
    static int getStoneValueContinue();
    static int getStoneValueStamina();       // master coin cost 1
    static int getStoneValueExpansionBox();  // master coin cost 2
    static int getStoneValueRareGacha();     // master coin cost 5
    static int getStoneValueNewClearReward();
    static int getStoneValueStoryOpenReward();
    static int getStoneValueTutorialReward();
    static int getPurchaseLimit(int ageGroup);  // -666 for an unknown age group
    static int getPlusHpValue(int n);
    static int getPlusAtkValue(int n);
    static int getPlusHealValue(int n);
    static int calcSellValue(int price, int count);
    static int calcSellValue(int price, int count, int extra);
    static int calcNeedPowerUpCoin(int a, int ignored, int count);
    static int calcNeedEvolveCoin(int a, int b);
    static int calcNeedStepUpCoin(int a, int b);
    // a x b, or 1.5 times that rounded up for a material of the base's own type (c == d).
    static int calcPowerUpMaterialExp(int a, int b, int c, int d);

    // Experience curve (rate: the kind's "grow_type") and player ranks.
    static int calcNextLvNeedTotalExp(int level, float rate);  // total to finish the level
    static int calcNowLvNeedTotalExp(int level, float rate);
    static int calcNextLvNeedExp(int level, float rate);
    static const char* getRankSerialIdFromRank(int rank);  // "UR%06d", held by an autoreleased string
    static int getUserMaxRank();
    static int getPreUserRankAccumulateExpFormRank(int rank);
    static int getNextUserRankAccumulateExpFormRank(int rank);
    static int getNextRank(int rank, int exp);
    static int stepUpGetMaxStep();
    static float stepUpGetAdjustValue(int step);
    static int stepUpGetResultStep(int invA, int invB);  // -1 past the last step
    static int calcStatusParameter(int level, int maxLevel, int low, int high, int growth);
    static int calcStatusParameter(int level, int maxLevel, int low, int high, int growth, int step);

    // Monsters, quests and parties.
    static void calcPartyTotalStatus(SavePartyData& party);
    static int getMainAttribute(int a);
    static int getSubAttribute(int a);
    static bool isContainAttribute(int a, int b);
    static bool isNormalSkill(const char* id);
    static bool isLeaderSkill(const char* id);
    static bool isSkill(const char* id);
    static int getStoryTypeFromQuestId(const char* id);  // the id's third digit
    static int getStoryTypeFromAreaId(const char* id);
    static bool isSpecialQuestId(const char* id);
    static bool isSpecialAreaId(const char* id);
    static int getMixRegion(int a, int b);
    static int getHpGaugeWigth(int index);               // 0 outside the table
    static engine::CCSize getShadowSize(int sizeClass);  // zero outside the table
    static int getLevelMaxColor();
    static void setLabelColorForLevel(engine::CCLabelBMFont* label, int level, int serialId, int step);

    // Tie-breaking chains of the list sorts: the key for step n, -1 at the end.
    static int getFriendSortTargetPriority(int target, int n);
    static int getMonsterSortTargetPriority(int target, int n);
    static int getFriendHelperButtonListPriority(int target, int n);
    static int getExtraMapSortTargetPriority(int target, int n);

    // Interpolation between two values over a duration.
    static float getPosToPosMoveNormal(float start, float now, float duration, float from, float to);
    static float getPosToPosMoveHigh(float start, float now, float duration, float from, float to);
    static float getPosToPosMoveEaseInOut(float start, float now, float duration, float from, float to);
    static float getPosToPosMoveFirst(float a, float b, float c, float d, float e, float f);

    // More random values: KvRandom again, and the C library's 48-bit generator.
    static int getRandValueArc4(int a, int b);
    static void setRandomSeed(long seed);
    static int getRandom(int a, int b);  // a when b < a

    // The text from its second character on read as a number.
    static double convertFloatingPointDouble(std::string s);
    static float convertFloatingPointFloat(std::string s);

    static int64_t m_serverTime;
    static int64_t m_localTime;
    static int64_t m_staminaHealTime;
    static int64_t m_staminaHealLocalTime;
    static bool m_stepupLevelKeep;
    static bool m_allowMaxLvInc;
    static int m_dynamicItemMax;
    static int m_areaSixteenEnabled;
    static bool m_cancelSelectLan;
    // ==== end of clocks, server values and game formulas ====

    // ---- State ----
    static int servermode;
    static int zepEnv;
    static int addressFlag;
    // 1 after the server asked for re-authentication: the next session header is built from
    // the user id and UUID instead of the stored session id.
    static int reauth_flg;
    static std::pair<std::string, std::string> m_userKeyData;  // user id, device UUID

    // ==== Writable folder, files, unpacking and asset versions (files) ====
    // Names are relative to the writable folder; full paths are absolute. The unpack jobs run
    // on threads of their own; their record and state are guarded by one lock, and the
    // asset-version object by another, so the job may update it from its thread.
    static std::string getCachePath();     // the writable folder, ending in "/"
    static std::string getDocumentPath();  // the same folder
    // True only when every byte was written and the file closed.
    static bool writeFile(const char* name, unsigned char* data, unsigned long len);
    static bool isFileExist(const char* name);
    static bool isFileExistByFullPath(const char* path);
    static void removeFile(const char* name);
    static void removeFileByFullPath(const char* path);
    static void renameFile(const char* from, const char* to);
    static void renameFileByFullPath(const char* from, const char* to);
    static int createDirectory(const char* name);  // non-zero on success
    static int createDirectoryByFullPath(const char* path);
    // Deletes name + ".tmp" when it exists; a name that leaves the folder is refused.
    static void deleteTmpFile(const char* name);
    // One picture of a zip, cached under fileName; null when missing or not a picture.
    static engine::CCTexture2D* getTextureFromZip(const char* zipPath, const char* fileName);
    static engine::CCSprite* createSprite(const char* file, const char* fallback);
    static engine::CCTexture2D* createTexture(const char* file, const char* fallback);

    // The whole archive into the folder, synchronously; non-zero on success. Refused with 0
    // before anything is written: an entry whose name leaves the folder, one that names a file
    // of the player's when the folder is the writable folder itself (".bin", ".tmp", ".version",
    // ".zip", "UserDefault.xml" at its top), or an archive that unpacks past its limit (1 GiB;
    // for an asset package also 100 times its declared size). An entry that cannot be written
    // whole stops it with 0 and takes back what was written.
    static int uncompress(const char* folder, const char* zipPath);
    // The expansion archive, unpacked on a detached thread.
    static void uncompressObbThread(const char* folder, const char* obbPath);
    static bool isUncompressObbThreadDone();
    static void setLoadPartZeroResourceSuccess(bool success);
    static bool isLoadPartZeroResourceSuccess();
    static int getConfigValue();  // the publisher's build configuration, 2000 = no expansion archive

    // One downloaded asset package, unpacked on a thread of its own; 1, or 0 when the job
    // cannot be set up. Job states: 1 running, 2 ended, 3 file-system failure, 0 after
    // waitThread. A package that fails to unpack goes back to the manager for a retry.
    static int uncompressThread(const char* folder, const char* zipPath, int version, const char* tag,
                                const char* source, const char* extra, unsigned size, int flag,
                                KvAssetsManager* manager);
    static bool isThreadData();
    static bool isThreadAlive();
    static int getThreadState();
    static void waitThread();  // blocks until the job has ended
    static void removeThreadFile();
    static void removeThreadData();
    // Called on the main thread with a package to fetch again (the asset manager sets it).
    using UnpackRetryHandler = void (*)(KvAssetsManager* manager, const KvUnpackRetry& retry);
    static void setUnpackRetryHandler(UnpackRetryHandler handler);

    // The asset-version file of the current language ("list_en.bin" ...): compact JSON.
    static void loadAssetsVersion();
    // Written whole through a temporary file; false (the old file kept) when that fails.
    static bool flushAssetsVersion();
    static void setResourceVersion(int version);
    static int getResourceVersion();
    static bool flushResourceVersion();
    static int getAssetsVersion(const char* tag);  // -1 when unknown
    static void setAssetsVersion(const char* tag, int version);
    static std::string getAssetsTag(const char* key);
    static void setAssetsTag(const char* key, const char* text);
    static picojson::object getAssetsList();
    static void removeAssetsFile();

    static bool checkFirstDlVersion();
    static bool checkMonster(int id);
    static bool isExistingMonsterDownLoadScene();
    static void writeLog(const char* text);  // one line appended to "log.bin"
    // Nothing to do on this platform.
    static void registerSettingBundle() {}
    static void getFileList() {}
    static void setIdleTimer(bool) {}
    static void setStatusBat(bool) {}

    static picojson::value m_assetsListValue;
    static int m_workResourceVersion;
    static std::atomic<bool> m_loadPartZeroResourceSuccess;  // written by the expansion job's thread
    static int m_configValue;  // -1 until fetched
    // ==== end of writable folder, files, unpacking and asset versions ====

    // ==== Text, formatting, icon names, guest and mail records (text) ====
    // Search and replace; the search text must not be empty (nothing happens then).
    static void strReplace(std::string& s, std::string from, std::string to);
    static int strWordCount(std::string& s, std::string word);  // non-overlapping occurrences
    // Occurrences of word from pos on; one found exactly at pos is erased (one character)
    // instead of counted.
    static int countString(std::string& s, int pos, std::string word);
    static std::string getEndLineCode(std::string& s);  // "\r\n", "\r", "\n" or ""
    static void strReplaceEndLineCode(std::string& s, const char* to);
    static std::string convertBreakLine(std::string s);  // backslash + n becomes a newline
    static std::vector<std::string> split(std::string s, std::string sep);
    static bool isNumber(std::string s);
    static bool isBirthday(int year, int month);  // local time
    static int getCharByte(unsigned char lead);  // UTF-8 sequence length of a lead byte
    // Characters and substrings as the shell's string helper counts them.
    static int mblenWord(const char* s);
    static int mblenWord(std::string& s);
    static int mblenWordWith3ByteChara(const char* s);
    static int mblenWordWith3ByteChara(std::string& s);
    static std::string mbSubstr(const char* s, int start, int count);
    static std::string mbSubstr(std::string& s, int start, int count);
    static std::string mbSubstrWith3ByteChara(const char* s, int start, int count);
    static std::string mbSubstrWith3ByteChara(std::string& s, int start, int count);
    // One line break at the space nearest before character 39 (English texts of 40
    // characters or more without a newline).
    static std::string getLineBreakerProcessedMessage(const char* message);
    // The time from "from" to "to" as a localised text; the count and its unit text go to
    // number and unit (either may be null). Held by an autoreleased string.
    static const char* getLastPlayTimeStr(int from, int to, std::string* number, std::string* unit);

    // Thousands separators: "," before every third digit from the end of the leading digits
    // ("USD " first when usd is set); a minus sign or a fraction is kept as it stands.
    static std::string stringThousandsSeparator(const char* digits, bool usd);
    static std::string stringThousandsSeparator(const char* digits);
    static std::string stringThousandsSeparator(int v, bool usd);
    static std::string stringThousandsSeparator(int v);
    static std::string stringThousandsSeparator(double v, bool usd);
    static std::string stringThousandsSeparatorUserId(const char* id);  // spaces: "123 456 789"

    // Picture names; the texts are held by autoreleased strings.
    static const char* getThumbnailFileNameFormSerialId(const char* serialId);
    static const char* getCharactorFileNameFormSerialId(const char* serialId);
    static const char* getItemFileNameFormSerialId(const char* id);
    static const char* getItemLFileNameFormSerialId(const char* id);
    static engine::CCTexture2D* createAreaBgTexture(const char* questId, bool& isDummy);

    // Server lists read into records, and records published as engine dictionaries.
    static void parseGuestUserData(std::vector<GuestUserData>& out, const picojson::object& users);
    static void parseMailData(std::vector<MailData>& out, const picojson::object& mails);
    static engine::CCDictionary* convertGuestUserData(GuestUserData* g);
    static engine::CCDictionary* convertMailData(MailData* m);

    // Screen and touch.
    static bool isALittleDistance(engine::CCTouch* touch, const engine::CCPoint& start);
    static engine::CCRect getUIScreenBounds();
    static engine::CCRect getUIScreenFrame();
    static void confirmFinishApplication();
    static void cntAddInstanceClass(const char* name);
    static void cntDelInstanceClass(const char* name);
    static void showCntInstanceClass();
    // ==== end of text, formatting, icon names, guest and mail records ====

    // ---- Last-resort error dialog (SystemErrorDialog) ----
    // Above every other child of the node (z order 2147483647).
    static void openSystemErrorDialog(engine::CCNode* node, const char* title, const char* info);
    // As a scene of its own, replacing the running scene through a 0.6 s fade.
    static void openSystemErrorDialog(const char* title, const char* info);

    // ---- Load-time tables ----
    static const char* const m_monstersRarity[8];  // rarity 0 to 7: "F" to "SS"
};

extern const char* const SKILL_NONE_TEXT;  // "None"
