#pragma once
// The rebirth base choice as rows: each owned monster with a rebirth, its price and its
// materials; while the first rebirth is not done a tutorial monster is offered in the last row.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationBaseRowList.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListTransmigrationBaseListDelegate {
public:
    virtual ~CCBScenePartsListTransmigrationBaseListDelegate() = default;
    virtual void thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch) = 0;
    virtual void thumbnailLongTapEvent(engine::CCObject* object, engine::CCTouch* touch) = 0;
};

class CCBScenePartsListTransmigrationBaseList : public TransmigrationBaseRowList {
public:
    static const char* const kRowPath;  // "interface/sceneparts/CCBScenePartsButtonTransmigrationBase.ccbi"
    static int _target;                 // the sort target last applied

    CCBScenePartsListTransmigrationBaseList();
    ~CCBScenePartsListTransmigrationBaseList() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListTransmigrationBaseList);

    void setDelegate(CCBScenePartsListTransmigrationBaseListDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListTransmigrationBaseListDelegate* getDelegate() const { return m_delegate; }

    void thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* object, engine::CCTouch* touch) override;

private:
    CCBScenePartsListTransmigrationBaseListDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsListTransmigrationBaseListLoader, CCBScenePartsListTransmigrationBaseList, engine::CCLayerLoader);
