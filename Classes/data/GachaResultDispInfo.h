#pragma once
// Whether the gacha result was shown.

class GachaResultDispInfo {
public:
    static void setShowed(bool showed) { m_showed = showed; }
    static bool getShowed() { return m_showed; }

    static bool m_showed;
};
