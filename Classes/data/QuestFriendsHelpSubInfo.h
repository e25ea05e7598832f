#pragma once
// The scene file that helper selection returns to.

#include <string>

class QuestFriendsHelpSubInfo {
public:
    static void setBackScene(const std::string& scene) { m_backScene = scene; }
    static std::string getBackScene() { return m_backScene; }

    static std::string m_backScene;
};
