// Shop rows and the gem product list: prices, gem counts, pictures by index, the grey extra
// row whose presses go nowhere, disabled rows, and mall rows without a delegate.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopGem.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopMallItem.h"
#include "ccb/sceneparts/CCBScenePartsListShopGem.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

SceneNode label(const char* member)
{
    return SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, member).set("string", SceneValue::text("file"));
}

SceneNode control(const char* member, const char* selector)
{
    return SceneNode("CCControlButton")
        .member(kSceneTargetDocumentRoot, member)
        .set("preferedSize", SceneValue::size(100, 40))
        .set("ccControl", SceneValue::blockCCControl(selector, kSceneTargetDocumentRoot, CCControlEventTouchUpInside));
}

struct GemPresses : CCBScenePartsListShopGemDelegate, CCBScenePartsListButtonDelegate, CCBSceneShopMallButtonDelegate {
    using CCBScenePartsListButtonDelegate::pressedListButton;
    void pressedListButton(CCBScenePartsListButton* row) override { gems.push_back(row->getTag()); }
    void pressedBuyItemButton(CCBScenePartsButtonShopMallItem* row) override { mall.push_back(row); }
    std::vector<int> gems;
    std::vector<CCBScenePartsButtonShopMallItem*> mall;
};

class ShopRowsTest : public WidgetTest {
protected:
    ShopRowsTest()
    {
        writeRow(CCBScenePartsButtonShopGem::kFile, "CCBScenePartsButtonShopGem", [](SceneNode& root) {
            root.add(control("_ccbButton", "pressedButton:"));
            for (const char* name : {"_ccbProdctName", "_ccbProdctPrice", "_ccbProdctText"}) {
                root.add(label(name));
            }
            root.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
            root.add(SceneNode("CCLayerColor").member(kSceneTargetDocumentRoot, "_grayLayer").set("visible", SceneValue::check(false)));
            root.add(label("_ccbProdctNumber"));
            root.add(label("_ccbProdctUnit"));
        });
        writeRow(CCBScenePartsButtonShopMallItem::kFile, "CCBScenePartsButtonShopMallItem", [](SceneNode& root) {
            root.add(control("_ccbButton", "pressedBuyButton:"));
            root.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbItemName"));
            root.add(label("_ccbProdctPrice"));
            root.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbItemIcon"));
        });
    }
    void writeRow(const char* path, const char* cls, const std::function<void(SceneNode&)>& setUp)
    {
        SceneFileWriter file(cls);
        for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
            file.addSequence(name, 0.2f);
        }
        setUp(file.root());
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    template <class T>
    T* readRow(const char* path)
    {
        T* row = dynamic_cast<T*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path));
        if (row) {
            scene->addChild(row);
        }
        return row;
    }
    // A list in a scroll view over the products given as JSON members.
    CCBScenePartsListShopGem* list(const std::string& products)
    {
        loadMaster("{\"user\": {\"product_data_android\": {" + products + "}}}");
        auto* view = CCScrollView::create();
        view->setViewSize(CCSize(320, 400));
        auto* gems = CCBScenePartsListShopGem::create();
        gems->setContentSize(CCSize(320, 10));
        view->setContainer(gems);
        scene->addChild(view);
        gems->setDelegate(&presses);
        gems->reloadContainer();
        return gems;
    }
    GemPresses presses;
};

TEST_F(ShopRowsTest, TheListHasOneGreyRowMoreThanProductsAndPassesOnlyProductPresses)
{
    CCBScenePartsListShopGem* gems = list(
        "\"PR1\": {\"name\":\"a\",\"store_product_id\":\"p1\",\"volume\":100,\"free_volume\":20,\"price\":0.994,\"text\":\"t1\"},"
        "\"PR2\": {\"name\":\"b\",\"store_product_id\":\"p2\",\"volume\":5,\"free_volume\":0,\"price\":10.0,\"text\":\"t2\"},"
        "\"PR3\": {\"name\":\"c\",\"store_product_id\":\"p3\",\"volume\":9,\"free_volume\":1,\"price\":12345.67,\"text\":\"t3\"}");
    ASSERT_EQ(gems->getButtonNum(), 4);
    EXPECT_EQ(gems->getContentSize().height, 315);
    struct Case {
        const char* price;
        const char* number;
        const char* text;
    } cases[] = {{"USD 0.99", "120", "t1"}, {"USD 10", "5", "t2"}, {"USD 12345.7", "10", "t3"}};
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<CCBScenePartsButtonShopGem*>(gems->getButtonTag(i));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->getProductPrice()->getString(), cases[i].price);
        EXPECT_STREQ(row->getProductNumber()->getString(), cases[i].number);
        EXPECT_STREQ(row->getProductText()->getString(), cases[i].text);
        EXPECT_STREQ(row->getProductName()->getString(), "file") << "the caption stays as the file has it";
        EXPECT_EQ(row->getPosition().y, 315 - (50 + 70 * i));
        EXPECT_FALSE(row->getGrayLayer()->isVisible());
    }
    auto* extra = dynamic_cast<CCBScenePartsButtonShopGem*>(gems->getButtonTag(3));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->getUserInfo(), nullptr);
    EXPECT_TRUE(extra->getGrayLayer()->isVisible());
    EXPECT_FALSE(extra->getButton()->isEnabled());
    EXPECT_STREQ(extra->getProductPrice()->getString(), "file");

    gems->callMenuSceneIn(0);
    EXPECT_TRUE(gems->getButtonTag(0)->isVisible());
    EXPECT_FALSE(extra->isVisible()) << "the extra row stays hidden";

    auto* first = dynamic_cast<CCBScenePartsButtonShopGem*>(gems->getButtonTag(0));
    first->pressedButton(first->getButton(), 0);
    extra->pressedButton(extra->getButton(), 0);
    EXPECT_EQ(presses.gems, std::vector<int>{0});

    gems->setTouchEnabled(false);
    EXPECT_FALSE(first->getButton()->isTouchEnabled());
}

TEST_F(ShopRowsTest, AReloadShowsEachProductOnce)
{
    CCBScenePartsListShopGem* gems = list(
        "\"PR1\": {\"name\":\"a\",\"store_product_id\":\"p1\",\"volume\":100,\"price\":0.99,\"text\":\"t1\"},"
        "\"PR2\": {\"name\":\"b\",\"store_product_id\":\"p2\",\"volume\":5,\"price\":10.0,\"text\":\"t2\"}");
    ASSERT_EQ(gems->getChildrenCount(), 3u);
    gems->reloadContainer();
    EXPECT_EQ(gems->getChildrenCount(), 3u) << "two products and the extra row";
    for (int tag = 0; tag < 3; ++tag) {
        int rows = 0;
        for (unsigned int i = 0; i < gems->getChildrenCount(); ++i) {
            rows += static_cast<CCNode*>(gems->getChildren()->objectAtIndex(i))->getTag() == tag ? 1 : 0;
        }
        EXPECT_EQ(rows, 1) << tag;
    }
}

TEST_F(ShopRowsTest, PicturesFollowTheIndexAndADisabledRowIgnoresPresses)
{
    res.write("images/layout/shop_icon_10.png", testing_support::pngBytes(10, 10));
    res.write("images/layout/shop_icon_100.png", testing_support::pngBytes(100, 100));
    res.write("images/layout/shop_item_icon_10.png", testing_support::pngBytes(11, 11));
    res.write("images/layout/shop_item_text_100.png", testing_support::pngBytes(12, 12));
    auto* gem = readRow<CCBScenePartsButtonShopGem>(CCBScenePartsButtonShopGem::kFile);
    ASSERT_NE(gem, nullptr);
    gem->setThumbnail(9);
    EXPECT_EQ(gem->getThumbnail()->getContentSize().width, 10);
    gem->setThumbnail(99);
    EXPECT_EQ(gem->getThumbnail()->getContentSize().width, 100);

    gem->setPosition(CCPoint(200, 200));
    gem->setTag(5);
    gem->setDelegate(&presses);
    gem->setEnableButton(false);
    EXPECT_TRUE(gem->getGrayLayer()->isVisible());
    EXPECT_FALSE(gem->getButton()->getZoomOnTouchDown());
    testing_support::press(gem->getButton());
    EXPECT_TRUE(presses.gems.empty());
    gem->setEnableButton(true);
    EXPECT_FALSE(gem->getGrayLayer()->isVisible());
    testing_support::press(gem->getButton());
    EXPECT_EQ(presses.gems, std::vector<int>{5});

    auto* mall = readRow<CCBScenePartsButtonShopMallItem>(CCBScenePartsButtonShopMallItem::kFile);
    ASSERT_NE(mall, nullptr);
    mall->setItemIcon(9);
    mall->setItemName(99);
    EXPECT_EQ(mall->getItemIcon()->getContentSize().width, 11);
    EXPECT_EQ(mall->getItemName()->getContentSize().width, 12);
    mall->setPosition(CCPoint(100, 380));
    testing_support::press(mall->getButton());
    EXPECT_TRUE(presses.mall.empty()) << "no delegate";
    mall->setButtonDelegate(&presses);
    testing_support::press(mall->getButton());
    EXPECT_EQ(presses.mall, std::vector<CCBScenePartsButtonShopMallItem*>{mall});
}

} // namespace
} // namespace ccb_test
