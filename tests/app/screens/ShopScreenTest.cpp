/*
 * Opens the skin shop in the running game and judges it by the pixels drawn and by what a tap
 * selects. Each case launches the game at one size with one level list, goes to the lobby and taps
 * the shop button. The cells in view are then checked for place and drawing, a drag brings the
 * last cell in, and three taps must each select the cell under them. The helpers look the shop up
 * afresh on each call and View and Visible dereference what they find, so the shop has to be open
 * first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/core/ui/ShellUi.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/UIItemPlayerSkin.h"
#include "game/shell/shop/UIShopTab.h"
#include "tests/app/screens/RunningGame.h"

namespace fifteen::testing {
namespace {

struct ShopCase {
    const char* name;
    int width, height;
    const char* levels;  // the remote level list: its first level is the lobby the shop opens from
    int scene;
};

class ShopScreenTest : public RunningGame, public ::testing::WithParamInterface<ShopCase> {
protected:
    static PanelShop* Shop() { return engine::Object::FindObjectOfType<PanelShop>(); }
    static UIShopTab* Tab() { return Shop() ? Shop()->TabSelecting() : nullptr; }
    static engine::Rect View() {
        const engine::ScrollRect* scroll = Shop()->_scrollView.get();
        return scroll->viewport->screenRect();
    }
    static engine::Rect ScreenRect(const engine::Component* c) {
        return c->GetComponent<engine::RectTransform>()->screenRect();
    }
    // Half a pixel of slack on each side lets a cell that is flush with the view's edge, but off
    // by rounding, still count as inside.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
               inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
    }
    // The cells that lie whole in the grid's view.
    static std::vector<UIItemPlayerSkin*> Visible() {
        std::vector<UIItemPlayerSkin*> out;
        const engine::Rect view = View();
        for (const auto& ref : Tab()->AllItems())
            if (UIItemPlayerSkin* cell = ref.get();
                cell && cell->isActiveAndEnabled() && Inside(ScreenRect(cell), view))
                out.push_back(cell);
        return out;
    }
    // Cuts the share `by` off each of the four sides: at 0.15 a rect 100 wide at x 0 becomes one
    // 70 wide at x 15. At 0.5 nothing would be left.
    static engine::Rect Shrunk(const engine::Rect& r, float by) {
        return {r.x + r.width * by, r.y + r.height * by, r.width * (1 - 2 * by), r.height * (1 - 2 * by)};
    }

    // What the cell shows in the frame: its icon, and its lock and equipped marker as its skin wants.
    void ExpectDrawn(UIItemPlayerSkin* cell) {
        const int id = cell->SkinDefine()->ID;
        // Only the middle 70% of the icon in each direction is sampled, and a flat fill there
        // fails, since more than three colours are asked for.
        EXPECT_GT(DistinctColours(Shrunk(ScreenRect(cell->_icon.get()), 0.15f), 2), 3)
            << "skin " << id << ": no icon";
        if (!cell->SkinDefine()->IsUnlock()) {
            EXPECT_GT(ShareOf(ScreenRect(cell->_icLock.get()), ShellUi::kInk), 0.3f)
                << "skin " << id << ": no lock";
        }
        if (cell->SkinDefine()->IsEquipped()) {
            EXPECT_GT(
                ShareOf(ScreenRect(cell->_equipped->GetComponent<engine::RectTransform>()), ShellUi::kGreen),
                0.3f)
                << "skin " << id << ": no equipped marker";
        }
    }
};

TEST_P(ShopScreenTest, OpenedByItsButtonTheGridShowsItsCellsAndEachTapSelectsItsOwnSkin) {
    const ShopCase& c = GetParam();
    if (!Launch(c.width, c.height, std::string(R"({"list_level_index": ")") + c.levels + R"("})"))
        GTEST_SKIP() << "no OpenGL context here";
    ASSERT_TRUE(ArriveInLobby(c.scene));
    TapButton("BtnShop");
    Seconds(1);
    ASSERT_TRUE(Shop() && Shop()->gameObject()->activeInHierarchy()) << "the shop did not open";
    Draw(std::string("shop_opened_") + c.name);

    // Two full rows at least, each cell in its own place, each drawn.
    const auto visible = Visible();
    ASSERT_GE(visible.size(), 8u) << "fewer than two rows of cells lie in the grid's view";
    // Centres are cut to whole pixels and a set keeps one of each, so two cells on the same pixel
    // leave it smaller than `visible`.
    std::set<std::pair<int, int>> places;
    for (UIItemPlayerSkin* cell : visible) {
        const auto centre = ScreenRect(cell).center();
        places.insert({static_cast<int>(centre.x), static_cast<int>(centre.y)});
        ExpectDrawn(cell);
    }
    EXPECT_EQ(places.size(), visible.size()) << "cells lie on top of each other";
    const auto equipped = std::count_if(visible.begin(), visible.end(), [](const UIItemPlayerSkin* cell) {
        return cell->SkinDefine()->IsEquipped();
    });
    EXPECT_EQ(equipped, 1) << "the equipped skin's cell is not among the first rows";

    // A drag up the view brings the last cell in.
    UIItemPlayerSkin* last = Tab()->AllItems().back().get();
    ASSERT_NE(last, nullptr);
    const engine::Rect view = View();
    // The drag covers 85% of the view's height, from 10% inside one edge to 5% inside the other:
    // 850 in a view 1000 high. Both ends stay within the view, so the press lands on the grid.
    Drag({view.center().x, view.yMin() + view.height * 0.1f},
         {view.center().x, view.yMax() - view.height * 0.05f});
    Seconds(1);
    Draw(std::string("shop_dragged_") + c.name);
    ASSERT_TRUE(Inside(ScreenRect(last), View())) << "the drag did not bring the last cell into view";
    ExpectDrawn(last);

    // Three taps on three cells in view: three different skins.
    const auto now = Visible();
    // The cells are listed again because the drag moved them. Three is the least for which front,
    // middle and back differ: of 3 cells they are 0, 1 and 2, of 2 they would be 0, 1 and 1.
    ASSERT_GE(now.size(), 3u);
    std::set<int> chosen;
    for (UIItemPlayerSkin* cell : {now.front(), now[now.size() / 2], now.back()}) {
        Tap(ScreenRect(cell).center());
        Step(2);
        ASSERT_EQ(Tab()->ItemSelecting(), cell)
            << "the tap on skin " << cell->SkinDefine()->ID << " selected another";
        chosen.insert(cell->SkinDefine()->ID);
    }
    // The set holds skin IDs, so three different cells that shared a skin would fail here even
    // though each tap passed above.
    EXPECT_EQ(chosen.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShopScreenTest,
                         ::testing::Values(ShopCase{"RedLight_720x1280", 720, 1280, "[2]", 2},
                                           ShopCase{"RedLight_540x960", 540, 960, "[2]", 2},
                                           ShopCase{"TugOfWar_720x1280", 720, 1280, "[6]", 6},
                                           ShopCase{"TugOfWar_540x960", 540, 960, "[6]", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fifteen::testing
