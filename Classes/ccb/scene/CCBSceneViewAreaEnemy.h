#pragma once
// Area enemy viewer.

#include <picojson.h>

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneViewAreaEnemy : public CCBSceneLayer {
public:
    CCBSceneViewAreaEnemy() = default;
    ~CCBSceneViewAreaEnemy() override = default;
    CREATE_FUNC(CCBSceneViewAreaEnemy);

    // The entries of the level shown now, by key: "title" for a list item, "subtitle" alone
    // for a heading.
    static picojson::object m_viewAreaEnemy;
};

CCB_DECLARE_LOADER(CCBSceneViewAreaEnemyLoader, CCBSceneViewAreaEnemy, engine::CCNodeLoader);
