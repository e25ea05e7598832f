#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/KvSaveDataManager.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;
using W = ReadWriteBytesXOR;

class SideFileOptionTest : public GameDataTest {
protected:
    bool exists(const char* name) { return std::ifstream(host.writable().file(name)).good(); }

    // An option payload of the given version up to and including sortTargetEtcRef.
    static std::string optionPayload(int version, int powerUpMat, int sell, int etcRef)
    {
        std::string p;
        for (int v : {version, 77, 40, 60, 2, 0, 3}) {
            W::SetIntPtrBE(p, v);
        }
        W::SetBoolPtrBE(p, false);
        W::SetBoolPtrBE(p, true);
        W::SetIntPtrBE(p, 5);  // sortTarget
        W::SetIntPtrBE(p, 2);  // battle tactic
        W::SetBoolPtrBE(p, true);
        W::SetIntPtrBE(p, 4);
        W::SetIntPtrBE(p, 6);
        W::SetBoolPtrBE(p, false);
        W::SetBoolPtrBE(p, false);
        W::SetIntPtrBE(p, 1);
        W::SetBoolPtrBE(p, true);
        W::SetIntPtrBE(p, 9);
        if (version > 0) {
            W::SetBoolPtrBE(p, false);
        }
        W::SetStringPtrBE(p, "{}");
        W::SetBoolPtrBE(p, false);
        if (version > 2) {
            W::SetBoolPtrBE(p, true);
        }
        if (version > 3) {
            for (int i = 0; i < 3; ++i) {
                W::SetBoolPtrBE(p, false);
            }
        }
        if (version > 1) {
            W::SetStringPtrBE(p, "v7");
        }
        W::SetIntPtrBE(p, powerUpMat);
        W::SetIntPtrBE(p, sell);
        W::SetIntPtrBE(p, etcRef);
        return p;
    }
};

TEST_F(SideFileOptionTest, OptionsRoundTrip)
{
    SaveOptionData& o = save()->getSaveOptionData();
    o.bgmVolume = 30;
    o.seSwitch = 0;
    o.cleared = 5;
    o.soundOption = "{\"BGM\":{\"1\":2}}";
    o.pvpRecordFilter[1] = false;
    o.paramVersion = "p1";
    o.retireHintIndex = 3;
    o.friendcount = 8;
    o.battleFlag3 = false;
    o.gachaMap["G1"] = "x";
    ASSERT_TRUE(save()->saveOptionData());
    EXPECT_EQ(o.cleared, 0);

    SaveOptionData back;
    ASSERT_EQ(save()->getOptionDataFromLocalStrage(&back), ReadWriteBytes::kRead);
    EXPECT_EQ(back.version, 4);
    EXPECT_EQ(back.bgmVolume, 30);
    EXPECT_EQ(back.seSwitch, 0);
    EXPECT_EQ(back.soundOption, o.soundOption);
    EXPECT_FALSE(back.pvpRecordFilter[1]);
    EXPECT_EQ(back.paramVersion, "p1");
    EXPECT_EQ(back.retireHintIndex, 3);
    EXPECT_EQ(back.friendcount, 8);
    EXPECT_FALSE(back.battleFlag3);
    EXPECT_TRUE(back.gachaMap.empty());  // in memory only
}

TEST_F(SideFileOptionTest, OlderAndShorterOptionFiles)
{
    // Version 1: no battle flag 2, PvP filters or option text.
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("000.bin", optionPayload(1, 5, 20, 12)));
    SaveOptionData o;
    ASSERT_EQ(save()->loadOptionData(), ReadWriteBytes::kRead);
    o = save()->getSaveOptionData();
    EXPECT_EQ(o.version, 1);
    EXPECT_EQ(o.cleared, 77);
    EXPECT_EQ(o.sortTarget, 5);
    EXPECT_FALSE(o.battleFlag2);
    EXPECT_TRUE(o.pvpRecordFilter[0] && o.pvpRecordFilter[1] && o.pvpRecordFilter[2]);
    EXPECT_EQ(o.paramVersion, "");
    EXPECT_EQ(o.sortTargetPowerUpMat, 5);
    EXPECT_EQ(o.sortTargetMonsterSell, 13);  // 20 is out of range
    EXPECT_EQ(o.sortTargetEtcRef, 0);        // 12 is out of range
    // Version 4 ending right after sortTargetEtcRef: the last three keep their defaults.
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("000.bin", optionPayload(4, 0, 13, 9)));
    ASSERT_EQ(save()->loadOptionData(), ReadWriteBytes::kRead);
    o = save()->getSaveOptionData();
    EXPECT_EQ(o.paramVersion, "v7");
    EXPECT_TRUE(o.battleFlag2);
    EXPECT_EQ(o.sortTargetPowerUpMat, 13);
    EXPECT_EQ(o.sortTargetEtcRef, 9);
    EXPECT_TRUE(o.battleFlag3);
    EXPECT_EQ(o.retireHintIndex, 0);
    EXPECT_EQ(o.friendcount, 0);
    // Negative trailing values are corrected.
    std::string p = optionPayload(4, 1, 1, 1);
    W::SetBoolPtrBE(p, false);
    W::SetIntPtrBE(p, -4);
    W::SetIntPtrBE(p, -1);
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("000.bin", p));
    ASSERT_EQ(save()->loadOptionData(), ReadWriteBytes::kRead);
    EXPECT_EQ(save()->getSaveOptionData().retireHintIndex, 0);
    EXPECT_EQ(save()->getSaveOptionData().friendcount, 0);
}

TEST_F(SideFileOptionTest, ABadFileIsDeletedAndNothingOfItIsUsed)
{
    // Cut inside the fields the file must hold: nothing applied, the defaults stay, the file goes.
    std::string p = optionPayload(4, 1, 1, 1);
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("000.bin", p.substr(0, p.size() - 6)));
    EXPECT_EQ(save()->loadOptionData(), ReadWriteBytes::kBadLength);
    EXPECT_EQ(save()->getSaveOptionData().sortTarget, 3);
    EXPECT_EQ(save()->getSaveOptionData().bgmVolume, 100);
    EXPECT_FALSE(exists("000.bin"));
    // A damaged frame: result 2, deleted too. A missing file is no error and stays missing.
    std::string frame = ReadWriteBytes::buildFrame("x");
    frame[0] = 'q';
    std::ofstream(host.writable().file("003.bin"), std::ios::binary) << frame;
    EXPECT_EQ(save()->loadTopMessage(), ReadWriteBytes::kBadCheck);
    EXPECT_FALSE(exists("003.bin"));
    EXPECT_EQ(save()->loadTopMessage(), ReadWriteBytes::kNoFile);
    EXPECT_EQ(save()->getSaveTopMessage().version, 2);
}

TEST_F(SideFileOptionTest, TopMessageVersions)
{
    SaveTopMessage& t = save()->getSaveTopMessage();
    t.version = 9;
    t.top_message_future_development = "dev";
    t.top_message_from_support = "sup";
    t.top_message_future_development_date = "d1";
    t.top_message_from_support_date = "d2";
    ASSERT_TRUE(save()->saveTopMessage());
    EXPECT_EQ(t.version, 2);
    ASSERT_EQ(save()->loadTopMessage(), ReadWriteBytes::kRead);
    EXPECT_EQ(save()->getSaveTopMessage().top_message_from_support_date, "d2");
    // Version 1 holds no dates.
    std::string p;
    W::SetIntPtrBE(p, 1);
    W::SetStringPtrBE(p, "old dev");
    W::SetStringPtrBE(p, "old sup");
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile("003.bin", p));
    ASSERT_EQ(save()->loadTopMessage(), ReadWriteBytes::kRead);
    EXPECT_EQ(save()->getSaveTopMessage().top_message_future_development, "old dev");
    EXPECT_EQ(save()->getSaveTopMessage().top_message_future_development_date, "");
    EXPECT_EQ(save()->getSaveTopMessage().version, 1);
}

TEST_F(SideFileOptionTest, TheSaveTreesOptionSectionHoldsTheSortTargetsHintAndFriendCount)
{
    loadSave("{\"option\": {\"sortTarget\": 4, \"sortTargetPowerUpMat\": 2, \"sortTargetMonsterSell\": 5,"
             " \"sortTargetEtcRef\": 7, \"sortTargetExtraMap\": 1, \"sortTargetFriend\": 2,"
             " \"retireHintIndex\": 6, \"friendcount\": 3, \"other\": 9}}");
    SaveOptionData d;
    d.bgmVolume = 20;
    d.seSwitch = 0;
    d.battleFlag1 = false;
    d.battleTactic = 3;
    d.listArrangement = 1;
    ASSERT_TRUE(save()->getOptionData(&d));
    // The partial reset: volumes, switch and first battle flag; the tactic and arrangement stay.
    EXPECT_EQ((std::vector<int>{d.bgmVolume, d.seVolume, d.optionIntA, d.seSwitch, d.battleFlag1 ? 1 : 0}),
              (std::vector<int>{100, 100, 1, 1, 1}));
    EXPECT_EQ((std::vector<int>{d.battleTactic, d.listArrangement}), (std::vector<int>{3, 1}));
    EXPECT_EQ((std::vector<int>{d.sortTarget, d.sortTargetPowerUpMat, d.sortTargetMonsterSell, d.sortTargetEtcRef,
                                d.sortTargetExtraMap, d.sortTargetFriend, d.retireHintIndex, d.friendcount}),
              (std::vector<int>{4, 2, 5, 7, 1, 2, 6, 3}));

    d.sortTarget = 8;
    d.friendcount = 11;
    ASSERT_TRUE(save()->setOptionData(&d));
    picojson::object option = section("option");
    EXPECT_EQ(option.size(), 8u);  // exactly the eight keys: "other" is gone
    EXPECT_EQ(option.count("other"), 0u);
    EXPECT_EQ(option["sortTarget"].get<double>(), 8);
    EXPECT_EQ(option["friendcount"].get<double>(), 11);
    EXPECT_EQ(option["retireHintIndex"].get<double>(), 6);
}

} // namespace
