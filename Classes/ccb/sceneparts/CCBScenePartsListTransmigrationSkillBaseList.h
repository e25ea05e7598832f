#pragma once
// The skill-rebirth base choice as rows: each owned monster from the open rank on with a skill
// rebirth, its price and its materials.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationBaseRowList.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListTransmigrationSkillBaseListDelegate {
public:
    virtual ~CCBScenePartsListTransmigrationSkillBaseListDelegate() = default;
    virtual void thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch) = 0;
    virtual void thumbnailLongTapEvent(engine::CCObject* object, engine::CCTouch* touch) = 0;
};

class CCBScenePartsListTransmigrationSkillBaseList : public TransmigrationBaseRowList {
public:
    // "interface/sceneparts/CCBScenePartsButtonTransmigrationSkillBase.ccbi"
    static const char* const kRowPath;
    static int _target_skill;  // the sort target last applied

    CCBScenePartsListTransmigrationSkillBaseList();
    ~CCBScenePartsListTransmigrationSkillBaseList() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListTransmigrationSkillBaseList);

    void setDelegate(CCBScenePartsListTransmigrationSkillBaseListDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListTransmigrationSkillBaseListDelegate* getDelegate() const { return m_delegate; }

    void thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* object, engine::CCTouch* touch) override;

private:
    CCBScenePartsListTransmigrationSkillBaseListDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsListTransmigrationSkillBaseListLoader, CCBScenePartsListTransmigrationSkillBaseList,
                   engine::CCLayerLoader);
