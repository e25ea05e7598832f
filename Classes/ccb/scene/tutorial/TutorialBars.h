#pragma once
// The tutorial header and footer stand in the tutorial scenes' files under the base's member
// names "_ccbHeader" and "_ccbFooter".

namespace engine {
class CCNode;
class CCObject;
}
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

namespace tutorialbars {

// Inside onAssignCCBMemberVariable: true when the node was bound (retained) as the scene's
// tutorial header or footer; false for every other member.
bool bind(engine::CCObject* scene, engine::CCObject* target, const char* name, engine::CCNode* node,
          CCBScenePartsTutorialHeader*& header, CCBScenePartsTutorialFooter*& footer);

} // namespace tutorialbars
