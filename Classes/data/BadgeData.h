#pragma once
// The counts the menus show as badges.

class BadgeData {
public:
    static int getNewMailCount() { return newMailCount; }
    static void setNewMailCount(int n) { newMailCount = n; }
    static int getNewFriendsCount() { return newFriendsCount; }
    static void setNewFriendsCount(int n) { newFriendsCount = n; }
    static int getNewInfoCount() { return newInfoCount; }
    static void setNewInfoCount(int n) { newInfoCount = n; }
    static int getNewMonster();    // owned monsters marked new
    static int getNewCharacter();  // characters and items marked new
    static int getCoinGachaCount();   // gem draws the stones pay for (50 each)
    static int getFriendGachaCount(); // free friend draws that are due

    static int newMailCount;
    static int newFriendsCount;
    static int newInfoCount;
};
