#pragma once
// A magic-map card of the map draw result ("interface/obj/CCBMapIconObj.ccbi"): filled from
// the map's master record, placed by its index in two rows of five, its frame "_ccbMapFrame"
// gold above rarity 5 and silver otherwise; opening shows the map's monster in "_ccbMapIcon"
// and runs "IconOpen". A new map gets the "new" mark's file.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/TimelineHandlerNode.h"
#include "data/MasterExtraQuestData.h"

struct MasterExtraQuestData;
class CCBMapIconObj;
namespace engine {
class CCSprite;
}

class CCBMapIconObjDelegate {
public:
    virtual ~CCBMapIconObjDelegate() = default;
    virtual void getNewCharacter(CCBMapIconObj* card) { (void)card; }
    virtual void compCharacterOpen(CCBMapIconObj* card) { (void)card; }
};

class CCBMapIconObj : public TimelineHandlerNode {
public:
    static const char* const kFile;
    static const char* const kNewMarkFile;

    CCBMapIconObj() = default;
    ~CCBMapIconObj() override;
    CCB_CREATE_WITHOUT_INIT(CCBMapIconObj)
    // A card read from its file; null when the file has none.
    static CCBMapIconObj* readObjFile();
    // Where the card of that index stands on a window of that design height.
    static engine::CCPoint placeOfIndex(int index, float designHeight);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void initMapData(const MasterExtraQuestData& master, engine::CCNode* parent, int serialId, int index,
                     bool newFlag);
    virtual void openAction();
    // The wait before the card's entry: 0.3 s plus 0.02 s a place.
    float startInAction() const { return 0.3f + 0.02f * static_cast<float>(m_index); }

    void setDelegate(CCBMapIconObjDelegate* delegate) { m_delegate = delegate; }
    int getMonsterId() const { return m_monsterId; }
    const std::string& getName() const { return m_name; }
    int getRarity() const { return m_rarity; }
    bool getNewFlag() const { return m_newFlag; }
    int getSerialId() const { return m_serialId; }
    int getIndex() const { return m_index; }
    engine::CCSprite* getMapFrame() const { return m_frame; }
    engine::CCSprite* getMapIcon() const { return m_icon; }
    engine::CCNode* getNewMark() const { return m_newMark; }

private:
    CCBMapIconObjDelegate* m_delegate = nullptr;
    BoundMembers boundMembers();

    engine::CCSprite* m_frame = nullptr;  // members, retained
    engine::CCSprite* m_icon = nullptr;
    engine::CCNode* m_newMark = nullptr;  // child
    int m_monsterId = 0;
    std::string m_name;
    int m_rarity = 0;
    bool m_newFlag = false;
    int m_serialId = 0;
    int m_index = 0;
};

CCB_DECLARE_LOADER(CCBMapIconObjLoader, CCBMapIconObj, engine::CCNodeLoader);
