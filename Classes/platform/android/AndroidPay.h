#pragma once
// Results of the publisher's payment, routed to the purchasing scene. A scene stores itself
// in the slot of its tag, sets the tag and calls pdkt::pay(); the SDK's onPayFinished or
// onPayFail then reaches the scene in the slot of the current tag as callbackFunc(1) or
// callbackFunc(4). A slot is cleared when its scene goes (the scene's cleanup, or at the
// latest the receiver's destructor); a result for an empty slot or an unknown tag is dropped
// with a log line. A dropped payment is not lost: the publisher credits the game server, whose
// next load carries the gems. Main thread only.

class AndroidPay {
public:
    // Scene tags: one slot per purchasing scene.
    enum SceneTag {
        kTagBattle = 0,             // continue a lost battle with gems
        kTagShop = 4,
        kTagGachaRareWarrior = 6,
        kTagGachaBox = 7,
        kTagGachaDetail = 8,        // gacha reset
        kTagShopExpansionBox = 9,
        kTagShopStaminaHeal = 10,
        kTagShopExpansionMap = 11,
        kTagQuestStart = 13,
        kTagGachaCampaign = 14,
    };
    enum Result { kResultPaid = 1, kResultFailed = 4 };

    // What a purchasing scene implements; leaving clears every slot that holds it.
    class Receiver {
    public:
        virtual ~Receiver();
        virtual void callbackFunc(int result) = 0;
    };

    static AndroidPay* sharedinstance();

    // Stores the scene in the tag's slot (null empties it); false for a tag without a slot.
    bool setScene(int tag, Receiver* scene);
    Receiver* getScene(int tag) const;
    // Empties every slot holding the scene, and the current tag when its slot was one of them.
    void clearScene(Receiver* scene);

    void setSceneTag(int tag) { m_sceneTag = tag; }
    int getSceneTag() const { return m_sceneTag; }

    void onPayFinish(int gems);  // keeps the gems, then callbackFunc(1)
    void onPayFailed();          // callbackFunc(4)
    int getGems() const { return m_gems; }  // sent as "addcoin" in the balance request

    // The SDK's payment entry points (MornetMobile onPayFinished and onPayFail).
    static void registerEntryPoints();

private:
    AndroidPay() = default;
    static constexpr int kSlotCount = kTagGachaCampaign + 1;
    static bool hasSlot(int tag);
    void deliver(int result);

    int m_sceneTag = -1;  // no purchase yet
    Receiver* m_slots[kSlotCount] = {};
    int m_gems = 0;
};
