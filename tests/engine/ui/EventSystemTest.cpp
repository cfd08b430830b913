#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class EventSystemTest : public fifteen::testing::UiFixture {};

// Writes every pointer event it gets to a shared journal.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    std::vector<std::string>* journal = nullptr;
    Vector2 lastPosition{0, 0};
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }

private:
    void Note(const char* what, const PointerEventData& e) {
        lastPosition = e.position;
        if (journal) journal->push_back(name() + "." + what);
    }
};

Recorder* Record(Image* image, std::vector<std::string>& journal) {
    auto* r = image->gameObject()->AddComponent<Recorder>();
    r->journal = &journal;
    return r;
}

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(EventSystemTest, AClickGoesToTheTopmostInteractableTargetOnly) {
    Canvas* canvas = Canvas::Create("canvas");
    int below = 0, above = 0;
    ButtonAt("below", canvas, {540, 960}, {400, 400}, &below);
    Button* top = ButtonAt("above", canvas, {540, 960}, {200, 200}, &above);  // a later sibling: drawn over

    Tap({540, 960});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap({400, 960});  // only the lower button lies here
    EXPECT_EQ(below, 1);

    // Sibling order is hit order: moved first, the small button is drawn under the big one.
    top->transform()->SetAsFirstSibling();
    Tap({540, 960});
    EXPECT_EQ(below, 2);
    EXPECT_EQ(above, 1);
    top->transform()->SetAsLastSibling();

    // A non-interactable button still catches the touch: nothing under it is clicked.
    top->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(top->currentState(), Selectable::State::Disabled);

    // A graphic that is no raycast target lets the touch through.
    top->GetComponent<Image>()->raycastTarget = false;
    Tap({540, 960});
    EXPECT_EQ(below, 3);
}

TEST_F(EventSystemTest, ANonInteractableGroupOrABlockerAboveStopsClicks) {
    Canvas* canvas = Canvas::Create("game");
    auto* panel = RectTransform::Create("panel", canvas);
    panel->Stretch();
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    int clicks = 0;
    Button* button = ButtonAt("button", panel, {540, 960}, {200, 200}, &clicks);

    group->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
    group->interactable = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // A group that ignores its parents' groups is not held back by them.
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    outer->interactable = false;
    group->ignoreParentGroups = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
    Object::DestroyImmediate(outer);

    // A persistent overlay above every scene's canvas: its active blocker swallows every touch.
    Canvas* overlay = Canvas::Create("overlay", 1000);
    Object::DontDestroyOnLoad(overlay->gameObject());
    Image* blocker = Blocker("block", overlay);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(EventSystem::current().IsPointerOverUI({10, 10}));
    // Raw input is not filtered.
    TouchDown({540, 960});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    TouchUp();

    blocker->gameObject()->SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(EventSystem::current().IsPointerOverUI({10, 10}));

    // A group that does not block raycasts lets touches through its graphics.
    blocker->gameObject()->SetActive(true);
    overlay->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 4);
}

TEST_F(EventSystemTest, SortOrderDecidesAcrossCanvasesAndScenes) {
    int lowClicks = 0, highClicks = 0;
    LoadScene([&](Scene&) {
        Canvas* high = Canvas::Create("high", 10);
        ButtonAt("highButton", high, {540, 960}, {300, 300}, &highClicks);
        Canvas* low = Canvas::Create("low", 0);  // enabled later, but lower
        ButtonAt("lowButton", low, {540, 960}, {300, 300}, &lowClicks);
    });
    Tap({540, 960});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
}

TEST_F(EventSystemTest, UpGoesToThePressedElementAndADragDoesNotClick) {
    Canvas* canvas = Canvas::Create("canvas");
    Journal journal;
    Record(ImageAt("region", canvas, {540, 960}, {300, 300}), journal);

    // A swipe that starts on the region and ends outside it: enter, down, exit, up; no click.
    Drag({540, 960}, {540, 1500}, 10);
    EXPECT_EQ(journal, (Journal{"region.enter", "region.down", "region.exit", "region.up"}));

    // Released over the region after a small wobble: up, click, then the touch leaves.
    journal.clear();
    Drag({540, 960}, {545, 962}, 3);
    EXPECT_EQ(journal, (Journal{"region.enter", "region.down", "region.up", "region.click", "region.exit"}));

    // Out and back in past the drag threshold: up over the region, but no click.
    journal.clear();
    DragAndHold({540, 960}, {540, 1300}, 2);
    TouchMove({540, 960});
    TouchUp();
    EXPECT_EQ(journal, (Journal{"region.enter", "region.down", "region.exit", "region.enter", "region.up", "region.exit"}));
}

TEST_F(EventSystemTest, HandlersAreFoundUpTheParentsAndGetPixelPositions) {
    Screen::SetSize(720, 1280);
    Canvas* canvas = Canvas::Create("canvas");
    Journal journal;
    Image* parent = ImageAt("parent", canvas, {540, 960}, {600, 600});
    Recorder* r = Record(parent, journal);
    ImageAt("icon", parent, {300, 300}, {100, 100});  // no handler of its own
    Tap({360, 640});
    EXPECT_EQ(journal, (Journal{"parent.enter", "parent.down", "parent.up", "parent.click", "parent.exit"}));
    EXPECT_EQ(r->lastPosition, (Vector2{360, 640}));  // screen pixels
}

TEST_F(EventSystemTest, MasksClipTouchesToTheirBox) {
    Canvas* canvas = Canvas::Create("canvas");
    auto* viewport = Box("viewport", canvas, {0, 0}, {0, 0}, {400, 400}, {540, 960});
    viewport->gameObject()->AddComponent<RectMask>();
    int clicks = 0;
    ButtonAt("wide", viewport, {200, 200}, {1000, 100}, &clicks);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Tap({900, 960});  // on the button, outside the mask
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::current().IsPointerOverUI({900, 960}));
    viewport->GetComponent<RectMask>()->SetEnabled(false);
    Tap({900, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AHandlerThatHidesItsElementEndsThePressCleanly) {
    Canvas* canvas = Canvas::Create("canvas");
    Image* overlay = ImageAt("overlay", canvas, {540, 960}, {1080, 1920});
    auto* trigger = overlay->gameObject()->AddComponent<EventTrigger>();
    int downs = 0, clicks = 0;
    trigger->pointerDown.Add([&](PointerEventData&) {
        ++downs;
        overlay->gameObject()->SetActive(false);
    });
    trigger->pointerClick.Add([&](PointerEventData&) { ++clicks; });
    Tap({540, 960});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);

    // Destroyed in its handler: the rest of the touch finds nothing and nothing breaks.
    overlay->gameObject()->SetActive(true);
    trigger->pointerDown.Clear();
    trigger->pointerDown.Add([&](PointerEventData&) { Object::Destroy(overlay->gameObject()); });
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(EventSystemTest, AnyTouchOverUiIsFoundTouchByTouch) {
    Canvas* canvas = Canvas::Create("canvas");
    ImageAt("corner", canvas, {100, 100}, {200, 200});
    TouchDown({900, 1800}, 0);
    EXPECT_FALSE(EventSystem::current().IsAnyTouchOverUI());
    TouchDown({50, 50}, 1);
    EXPECT_TRUE(EventSystem::current().IsAnyTouchOverUI());
}

TEST_F(EventSystemTest, WorldSpaceCanvasesAreTouchedThroughTheirCamera) {
    auto* camObject = GameObject::Create("camera");
    camObject->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    auto* board = RectTransform::Create("board");
    board->SetSizeDelta({10, 10});
    auto* canvas = board->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    int clicks = 0;
    Button* button = ButtonAt("button", board, {5, 5}, {4, 4}, &clicks);
    button->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});

    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    const Vector3 aside = cam->WorldToScreenPoint({3, 0, 0});
    Tap(Vector2(aside));
    EXPECT_EQ(clicks, 1);
    const Vector3 edge = cam->WorldToScreenPoint({1.9f, 1.9f, 0});
    Tap(Vector2(edge));
    EXPECT_EQ(clicks, 2);
    // Seen from behind the board, nothing in front of the camera is hit.
    camObject->transform()->SetPosition({0, 0, 10});
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}
