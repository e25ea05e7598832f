#pragma once
// The PvP menus' lists of large buttons: one row read and placed, and the list laid out with
// its content height in the 292.8-point view, scrolled to the top, its scroll bar bound.

#include "engine/base/CCGeometry.h"
#include "engine/extensions/CCControl.h"

class CCBObjButtonXL;
class CCBSceneLayer;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;
class KvHttpResponseData;
class PvpSetupManager;
namespace engine {
class CCScrollViewDelegate;
}

namespace pvpmenu {

constexpr float kViewHeight = 292.8f;
constexpr float kRowStep = 64.f;

// Null when the button file cannot be read.
CCBObjButtonXL* addRow(CCBScenePartsCommonListView* list, engine::CCObject* target,
                       engine::SEL_CCControlHandler handler, const char* captionKey, const char* icon,
                       const engine::CCPoint& position, int tag);
void layOut(CCBScenePartsCommonListView* list, CCBScrollbarObj* bar, engine::CCScrollViewDelegate* delegate,
            float contentHeight);

// The session reply ("pvp/load/getPvpInfo") of a menu that loads the PvP session.
// PvP maintenance or a barred account: the scene's dialog for it is opened and true returned.
bool openPvpClosedDialog(CCBSceneLayer* scene, const KvHttpResponseData& reply);
// The prize box and PvP state rebuilt from the reply (server clock, event layouts, enabled
// modes, HP adjustment, search parameters) and the reward state with its campaigns.
PvpSetupManager* storePvpInfo(const KvHttpResponseData& reply);

} // namespace pvpmenu
