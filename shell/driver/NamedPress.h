#pragma once
// What the host's script presses by name: a control or menu item on screen known by its lookup
// name (the member name its scene file binds it to, or a dialog button's title key).

#include <string>
#include <vector>

namespace engine {
class CCEditBox;
class CCNode;
}

namespace shell {

// The pressable node of that name that lies on top in the running scene (so an open dialog's
// buttons come before the controls below it), or null: the named node itself when it is an
// enabled control or menu item, else the first such node inside it. Hidden nodes and all they
// hold are passed over, and so are controls scaled to nothing.
engine::CCNode* findNamedControl(const std::string& name);

// The edit box on top in the running scene that takes input (shown, enabled, not scaled to
// nothing), or null; with a name, the top one among the boxes of that lookup name and those
// inside a node of that name.
engine::CCEditBox* findEditBox(const std::string& name = "");

// Every pressable control and menu item on screen (as findNamedControl takes them, named or
// not), in drawing order: the top one last.
std::vector<engine::CCNode*> pressableNodes();

// The shown scroll views of the running scene, in drawing order.
std::vector<engine::CCNode*> shownScrollViews();

// A touch down and up at the node's centre, through the touch dispatcher as a finger's.
void pressNode(engine::CCNode* node);

} // namespace shell
