#pragma once
// Skill-rebirth base selection.

#include <picojson.h>

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationSkillBaseSelect : public CCBSceneLayer {
public:
    CCBSceneTransmigrationSkillBaseSelect() = default;
    ~CCBSceneTransmigrationSkillBaseSelect() override = default;
    CREATE_FUNC(CCBSceneTransmigrationSkillBaseSelect);

    // The reply's skill-rebirth values.
    static void parseOpenRankAdjustValue(int rank) { m_openRankAdjustValue = rank; }
    static void parseSkillCampaignValue(int value) { m_skillCampaignValue = value; }
    static void parseTransSkillSpecialEggs(const picojson::array& pairs) { m_specialEggs = pairs; }
    static int getOpenRankAdjustValue() { return m_openRankAdjustValue; }
    static int getSkillCampaignValue() { return m_skillCampaignValue; }  // 1 keeps the level
    static const picojson::array& getTransSkillSpecialEggs() { return m_specialEggs; }
    // The kind's catalogue number through the special-egg pairs [a, b]: b gives a, and with
    // the flag a gives b; any other number is kept.
    static int getTransSkillSpecialEggNo(int monsterId, bool toEgg);
    // 1 while the base selection builds its grid.
    static int getStatus() { return m_status; }
    static void setStatus(int status) { m_status = status; }

private:
    inline static int m_openRankAdjustValue = 0;
    inline static int m_skillCampaignValue = 0;
    inline static picojson::array m_specialEggs;
    inline static int m_status = 0;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillBaseSelectLoader, CCBSceneTransmigrationSkillBaseSelect, engine::CCLayerLoader);
