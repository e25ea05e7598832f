#pragma once
// A PvP prize card ("interface/obj/CCBPvpGetCardIconObj.ccbi"): a magic map (reward type 7)
// filled like a map card, or another prize by its reward type; it keeps its prize order.
// Opening shows the map's monster ("images/icon/mm/mm_%09d.png") or the prize's picture
// ("images/icon/item/pvp_reward_%d.png" of the type) in "_ccbMapIcon" and runs "IconOpen".

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/CCBMapIconObj.h"
#include "data/MasterExtraQuestData.h"

class CCBPvpGetCardIconObj : public CCBMapIconObj {
public:
    static constexpr int kRewardMap = 7;
    static const char* const kPvpFile;
    static const char* const kRewardPicture;

    CCBPvpGetCardIconObj() = default;
    ~CCBPvpGetCardIconObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBPvpGetCardIconObj)
    // A card read from its file; null when the file has none.
    static CCBPvpGetCardIconObj* readObjFile();

    void initMapData(const MasterExtraQuestData& map, engine::CCNode* parent, int serialId, int index, bool newFlag,
                     int prizeOrder);
    void initItemData(int rewardType, engine::CCNode* parent, int prizeOrder, int index);
    void openAction() override;

    int getRewardType() const { return m_rewardType; }
    int getPrizeOrder() const { return m_prizeOrder; }

private:
    int m_rewardType = kRewardMap;
    int m_prizeOrder = 0;
};

CCB_DECLARE_LOADER(CCBPvpGetCardIconObjLoader, CCBPvpGetCardIconObj, engine::CCNodeLoader);
