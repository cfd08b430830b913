/*
 * Builds the shop's object tree in code and wires it to PanelShop. BuildPanelShop registers the
 * sprites, creates the panel, then adds the pieces from back to front, since a later sibling draws
 * over an earlier one; along the way it fills the panel's scene fields and the PanelShopParts it
 * returns. The helpers make the parts that repeat: sprites, badges, grid cells, tabs and tab
 * buttons. The reward amount, the price and the current tab are left for PanelShop to fill in.
 */
#include "game/shell/shop/PanelShopBuilder.h"

#include <algorithm>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/core/components/FitInParent.h"
#include "game/core/panels/UIFade.h"
#include "game/core/panels/UIScale.h"
#include "game/shell/ads/VideoBadge.h"
#include "game/shell/panels/AdZoneInset.h"
#include "game/shell/result/CoinBoardBuilder.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/RawPreviewCharBuilder.h"
#include "game/shell/shop/SkinCatalogue.h"
#include "game/shell/shop/SkinIcons.h"
#include "game/shell/ui/ShellUi.h"

namespace {

using engine::Color;
using engine::SpriteShape;
using engine::Vector2;

constexpr const char* kBtnBlue = "ShopBtnBlue";
constexpr const char* kBtnGray = "ShopBtnGray";
constexpr const char* kCellFrame = "ShopCellFrame";
constexpr Vector2 kButtonSize{430, 100};
constexpr Vector2 kCardSize{1000, 1010};
constexpr float kMargin = 12;
constexpr float kCell = 160;
constexpr Color kPurple = Color::Hex(0x8E5CF7);
constexpr Color kRed = Color::Hex(0xFF5A5F);

// lo and hi are opposite corners as fractions of the sprite, so {0, 0} to {1, 1} fills it whatever
// its size.
SpriteShape Round(Vector2 lo, Vector2 hi, Color c, float radius) {
    SpriteShape s;
    s.kind = SpriteShape::Kind::RoundedRect;
    s.points = {lo, hi};
    s.color = c;
    s.radius = radius;
    return s;
}

// A button face with its darker lip drawn in, at the button's own size so it never stretches.
engine::Sprite ButtonFace(const char* name, Color face) {
    engine::Sprite s;
    s.name = name;
    s.size = kButtonSize;
    // The darker shape covers the lower 0.9 and the face the upper 0.9, so only the bottom 0.1
    // stays dark: a lip of 10 units on a button 100 high.
    s.shapes = {Round({0, 0}, {1, 0.9f}, ShellUi::Darker(face), 0.25f), Round({0, 0.1f}, {1, 1}, face, 0.25f)};
    return s;
}

void RegisterSprites() {
    ShellUi::RegisterSprites();
    SkinIcons::Register();
    // One name stands for all three sprites: the frame is registered last, so finding it means the
    // two button faces are there as well.
    if (engine::SpriteRegistry::Has(kCellFrame)) return;
    engine::SpriteRegistry::Register(ButtonFace(kBtnBlue, ShellUi::kBlue));
    engine::SpriteRegistry::Register(ButtonFace(kBtnGray, ShellUi::kGrey));
    engine::Sprite frame;
    frame.name = kCellFrame;
    frame.size = {kCell, kCell};
    frame.shapes = {Round({0, 0}, {1, 1}, ShellUi::kYellow, 0.16f), Round({0.07f, 0.07f}, {0.93f, 0.93f}, Color::Clear(), 0.11f)};
    engine::SpriteRegistry::Register(frame);
}

// A round badge with an icon, in a corner of a cell.
engine::Image* Badge(const char* name, const engine::Component* cell, Vector2 anchor, Vector2 position, Color color,
                     const char* icon) {
    auto* back = ShellUi::Box(name, cell, anchor, position, {62, 62}, color, "Circle");
    // Neither part of the badge takes raycasts, so a tap on it reaches the cell's button
    // underneath.
    back->raycastTarget = false;
    ShellUi::Box("Icon", back, ShellUi::kCenter, {0, 0}, {38, 38}, ShellUi::kWhite, icon)->raycastTarget = false;
    return back;
}

// The template cell of the grid.
engine::Prefab CellPrefab() {
    // The lambda captures nothing and builds the whole cell on the root it is handed, so it can
    // run for any number of cells.
    return engine::Prefab{"ItemPlayerSkin", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kCell, kCell});
        auto* item = root.AddComponent<UIItemPlayerSkin>();
        auto* back = root.AddComponent<engine::Image>();
        back->sprite = "RoundedRect";
        back->type = engine::Image::Type::Sliced;
        back->color = ShellUi::kCard;
        auto* button = root.AddComponent<engine::Button>();
        button->targetGraphic = back;
        button->onClick.Add(item, &UIItemPlayerSkin::OnClick);

        auto* icon = ShellUi::Box("Icon", rect, ShellUi::kCenter, {0, 3}, {140, 140}, ShellUi::kWhite, "White");
        icon->raycastTarget = false;
        item->_icon = icon;
        item->_colorUnlock = ShellUi::kWhite;
        item->_colorLock = Color(0.8f, 0.82f, 0.88f);
        item->_icLock = Badge("Lock", rect, ShellUi::kBottomRight, {-28, 28}, ShellUi::kInk, "Lock");
        item->_equipped = Badge("Equipped", rect, ShellUi::kTopRight, {-25, -25}, ShellUi::kGreen, "Check")->gameObject();
        auto* selected = ShellUi::Box("Selected", rect, ShellUi::kCenter, {0, 0}, {kCell, kCell}, ShellUi::kWhite, kCellFrame);
        selected->raycastTarget = false;
        item->_selected = selected->gameObject();
        // Added last and as large as the cell, so when it is on it covers the icon, the badges and
        // the frame.
        auto* unavailable = ShellUi::Box("Unavailable", rect, ShellUi::kCenter, {0, 0}, {kCell, kCell}, ShellUi::kGrey);
        unavailable->raycastTarget = false;
        ShellUi::Label("Text", unavailable, "?", 80, ShellUi::kWhite, ShellUi::kCenter, {0, 0}, {kCell, kCell});
        item->_unavailable = unavailable->gameObject();
        item->_selected->SetActive(false);
        item->_equipped->SetActive(false);
        item->_unavailable->SetActive(false);
    }};
}

UIShopTab* Tab(engine::RectTransform* viewport, CategorySkin category) {
    auto* content = engine::RectTransform::Create(category == CategorySkin::Epic ? "TabEpic" : "TabNormal", viewport);
    // Anchored along the viewport's top edge with the pivot on its own top, so the content is as
    // wide as the viewport and grows downwards; the zero height set below is replaced by the size
    // fitter.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {18, 18};
    grid->padding = {0, 0, 12, 16};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells and four gaps take 5 * 160 + 4 * 18 = 872 units, which fits the viewport's 900.
    // The thirteen normal skins then need three rows.
    grid->constraintCount = 5;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* tab = content->gameObject()->AddComponent<UIShopTab>();
    tab->category = category;
    tab->itemProfileSO = SkinCatalogue::Profile(category);
    tab->itemPrefab = CellPrefab();
    tab->holder = content;
    // Both tabs start hidden; PanelShop::ReloadByCategory picks the one to show.
    content->gameObject()->SetActive(false);
    return tab;
}

engine::Button* TabButton(engine::RectTransform* card, PanelShop* panel, CategorySkin category, float x, Color color,
                          const char* label) {
    // The two faces are 450 wide and centred at x = -236 and 236, which leaves a gap of 22 between
    // them; each spans 490 to 586 from the card's top, just above the grid at 595.
    auto* face = ShellUi::Box(label, card, ShellUi::kTop, {x, -538}, {450, 96}, color);
    ShellUi::Label("Label", face, label, 56, ShellUi::kWhite, ShellUi::kCenter, {0, 4}, {420, 88});
    // Added after the label so it dims face and text alike, and closed to raycasts so the button
    // of a tab that is not current can still be pressed through it.
    auto* mask = ShellUi::Box("Mask", face, ShellUi::kCenter, {0, 0}, {450, 96}, ShellUi::kInk.WithAlpha(0.45f));
    mask->raycastTarget = false;
    panel->_dictMaskButtonTab[category] = mask;
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // Copied into the handler, which runs after this function's parameters are gone;
    // ReloadByCategory compares it with the int value of each tab's category.
    const int index = static_cast<int>(category);
    button->onClick.Add(panel, [panel, index] { panel->OnClick_Tab(index); });
    return button;
}

}  // namespace

PanelShopParts BuildPanelShop(int sortingOrder) {
    RegisterSprites();
    PanelShopParts parts;
    auto* canvas = engine::Canvas::Create("CanvasShop", sortingOrder);
    auto* root = ShellUi::FullScreen("PanelShop", canvas);
    auto* panel = root->gameObject()->AddComponent<PanelShop>();
    parts.panel = panel;
    panel->_rawPreviewPrefab = RawPreviewCharBuilder::Prefab();
    panel->_sprEquipBlue = kBtnBlue;
    panel->_sprEquipGray = kBtnGray;

    auto* dimRect = ShellUi::FullScreen("Dim", root);
    auto* dim = dimRect->gameObject()->AddComponent<engine::Image>();
    dim->color = ShellUi::kDim;
    auto* fade = dimRect->gameObject()->AddComponent<UIFade>();
    fade->_hideValue = ShellUi::kDim.WithAlpha(0);
    fade->_showValue = ShellUi::kDim;
    fade->m_duration = 0.2f;

    // The card hangs from the top of the room above the bottom ad zone, which the shop shows while it is
    // open, and shrinks to fit that room whenever the zone or the screen changes.
    auto* room = ShellUi::FullScreen("Room", root);
    room->gameObject()->AddComponent<AdZoneInset>()->_follow = AdZoneInset::Follow::AnyAd;
    auto* fit = ShellUi::Node("Fit", room, ShellUi::kTop, {0, -kMargin}, kCardSize);
    fit->SetPivot({0.5f, 1});
    // Set after the pivot moves to the top edge, so the offset is measured from there: the card
    // area starts 12 units below the room's top.
    fit->SetAnchoredPosition({0, -kMargin});
    fit->gameObject()->AddComponent<FitInParent>()->_margin = kMargin;
    // A second node of the same size: FitInParent works on Fit and the opening UIScale on Card, so
    // the two do not share a transform.
    auto* card = ShellUi::Node("Card", fit, ShellUi::kTop, {0, 0}, kCardSize);
    card->SetPivot({0.5f, 1});
    card->SetAnchoredPosition({0, 0});
    // Positions below are from the card's top edge.
    const auto at = [](float x, float fromTop) { return Vector2{x, -fromTop}; };
    // Boxes are placed by their centres, hence half the height here; the extra 14 lets the shadow
    // show below the card's back, which is drawn over it.
    ShellUi::Box("Shadow", card, ShellUi::kTop, at(0, kCardSize.y * 0.5f + 14), kCardSize, ShellUi::kInk.WithAlpha(0.35f))
        ->raycastTarget = false;
    ShellUi::Box("Back", card, ShellUi::kTop, at(0, kCardSize.y * 0.5f), kCardSize, ShellUi::kCard);
    ShellUi::Box("Header", card, ShellUi::kTop, at(0, 65), {kCardSize.x, 130}, ShellUi::kPink)->raycastTarget = false;
    ShellUi::Label("Title", card, "SHOP", 90, ShellUi::kWhite, ShellUi::kTop, at(0, 67), {500, 120});
    parts.closeButton = ShellUi::IconButton("BtnClose", card, "Cross", kRed, ShellUi::kTopRight, at(-75, 65), 100);

    // The live preview at the left, the coins and the two buttons beside it.
    ShellUi::Box("PreviewFrame", card, ShellUi::kTopLeft, at(260, 305), {480, 320}, ShellUi::kInk)->raycastTarget = false;
    // Same centre as the frame but 24 units smaller each way, which leaves a border of 12 all
    // round.
    auto* previewRect = ShellUi::Node("Preview", card, ShellUi::kTopLeft, at(260, 305), {456, 296});
    parts.preview = previewRect->gameObject()->AddComponent<engine::RawImage>();
    parts.preview->texture = PanelShop::kPreviewTexture;
    parts.preview->raycastTarget = false;
    parts.coinBoard = BuildCoinBoard(card, ShellUi::kTopRight, at(-245, 190));

    // Coins for an ad.
    parts.watchAdsButton =
        ShellUi::TextButton("BtnWatchAds", card, "", ShellUi::kGreen, ShellUi::kTopRight, at(-245, 300), kButtonSize);
    auto* adFace = parts.watchAdsButton->targetGraphic.get();
    BuildVideoBadge(adFace, ShellUi::kCenter, {-132, 0});
    // Empty here; PanelShop::OnEnable writes the reward amount into it.
    auto* reward = ShellUi::Label("Reward", adFace, "", 56, ShellUi::kWhite, ShellUi::kCenter, {36, 4}, {180, 100});
    panel->_tmpCoinReward = reward;
    ShellUi::Box("Coin", adFace, ShellUi::kCenter, {166, 2}, {54, 54}, ShellUi::kYellow, "Coin")->raycastTarget = false;

    // Buy or equip.
    auto* buyFace =
        ShellUi::Box("BtnBuyEquip", card, ShellUi::kTopRight, at(-245, 420), kButtonSize, ShellUi::kWhite, kBtnBlue);
    buyFace->type = engine::Image::Type::Simple;
    parts.buyEquipButton = buyFace->gameObject()->AddComponent<engine::Button>();
    // Has to be an Image, since PanelShop::UpdateColorBtnEquip swaps the face's sprite through the
    // button's target.
    parts.buyEquipButton->targetGraphic = buyFace;
    panel->_btnEquip = parts.buyEquipButton;
    auto* buyText = ShellUi::Label("Label", buyFace, "", 60, ShellUi::kWhite, ShellUi::kCenter, {0, 6}, {400, 96});
    panel->_tmpBtnBuyEquip = buyText;
    panel->_iconCoinBuyEquip =
        ShellUi::Box("Coin", buyFace, ShellUi::kCenter, {-120, 6}, {64, 64}, ShellUi::kYellow, "Coin")->gameObject();
    // Off until PanelShop::SelectItemSkin meets a locked skin; then the coin shows and a left
    // margin of 75 moves the price to the right.
    panel->_iconCoinBuyEquip->SetActive(false);

    // The tabs and their grids: two full rows in view, the rest a drag away.
    const float gridTop = 595, gridHeight = kCardSize.y - gridTop - 14;
    const std::pair<CategorySkin, Color> looks[] = {{CategorySkin::Normal, ShellUi::kTeal}, {CategorySkin::Epic, kPurple}};
    for (const auto& [category, color] : looks) {
        auto* bg = ShellUi::Box(category == CategorySkin::Epic ? "BgEpic" : "BgNormal", card, ShellUi::kTop,
                                at(0, gridTop + gridHeight * 0.5f), {940, gridHeight}, color);
        bg->raycastTarget = false;
        panel->_dictBG[category] = bg->gameObject();
    }
    parts.tabButtons[0] = TabButton(card, panel, CategorySkin::Normal, -236, ShellUi::kTeal, "NORMAL");
    parts.tabButtons[1] = TabButton(card, panel, CategorySkin::Epic, 236, kPurple, "EPIC");

    auto* viewport =
        ShellUi::Node("Scroll", card, ShellUi::kTop, at(0, gridTop + gridHeight * 0.5f), {900, gridHeight - 20});
    // Invisible, but it gives the viewport a surface to catch drags that begin in the gaps between
    // cells.
    viewport->gameObject()->AddComponent<engine::Image>()->color = Color::Clear();
    viewport->gameObject()->AddComponent<engine::RectMask>();
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = viewport;
    // No content is assigned here, because it differs from tab to tab;
    // PanelShop::SetContentTransform sets it.
    panel->_scrollView = scroll;
    parts.tabs[0] = Tab(viewport, CategorySkin::Normal);
    parts.tabs[1] = Tab(viewport, CategorySkin::Epic);
    panel->_uiTab = {parts.tabs[0], parts.tabs[1]};

    auto* pop = card->gameObject()->AddComponent<UIScale>();
    pop->m_duration = 0.3f;
    panel->m_elementAnims = {fade, pop};

    parts.closeButton->onClick.Add(panel, &PanelShop::Close_OnClick);
    parts.watchAdsButton->onClick.Add(panel, &PanelShop::WatchAds_OnClick);
    parts.buyEquipButton->onClick.Add(panel, &PanelShop::Buy_Equip_OnClick);
    root->gameObject()->SetActive(false);
    return parts;
}
