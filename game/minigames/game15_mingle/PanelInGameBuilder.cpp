/*
 * Builds the in-game display and the black flash in code and hands back the parts the scene
 * builder must wire up. Each view is a component added to its own box or node, with its labels
 * created as children and stored in its references. Creation order is drawing order, so later
 * elements lie above earlier ones. The finished panel is left inactive until the control activates
 * it at the start of play.
 */
#include "game/minigames/game15_mingle/PanelInGameBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/minigames/game15_mingle/BoosterSpeedIngame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game15 {

namespace {

constexpr engine::Color kRed = engine::Color::Hex(0xE8364F);

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* canvas) {
    // Done before any box is made, since boxes ask for sprites by name, such as the disc's circle.
    ShellUi::RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", canvas);
    parts.panel = root->gameObject()->AddComponent<PanelInGame>();

    // Stick first, so the labels and the button lie above its touch area.
    parts.joystick = MiniGameUi::FloatingJoystick(root);

    auto* clock = ShellUi::Box("Countdown", root, ShellUi::kTop, {0, -150}, {380, 140}, ShellUi::kInk);
    // The boxes of this display do not take touches, so a drag that begins on one can still reach
    // the stick beneath.
    clock->raycastTarget = false;
    parts.countdown = clock->gameObject()->AddComponent<CountdownView>();
    // The text is a first value; CountdownView holds the label and replaces it when it counts.
    parts.countdown->timeText =
        ShellUi::Label("TimeText", clock, "00:10", 96, ShellUi::kWhite, ShellUi::kCenter, {0, 0}, {360, 130});
    auto* source = clock->gameObject()->AddComponent<engine::AudioSource>();
    parts.countdown->audioSource = source;
    parts.countdown->beepClip = engine::AudioClip::Tone("Beep", 880.f, 0.12f);

    auto* number = ShellUi::Node("NumberRequirement", root, ShellUi::kTop, {0, -420}, {900, 400});
    parts.number = number->gameObject()->AddComponent<NumberRequirementView>();
    auto* disc = ShellUi::Box("Disc", number, ShellUi::kTop, {0, -130}, {250, 250}, kRed, "Circle");
    disc->raycastTarget = false;
    parts.number->numberText =
        ShellUi::Label("NumberText", disc, "4", 190, ShellUi::kWhite, ShellUi::kCenter, {0, 0}, {250, 250});
    // A child of the number node and not of the disc, so ShowTut can hide the hint while the disc
    // and its figure stay.
    parts.number->tutText = ShellUi::Label("TutText", number, "GET INTO GROUPS OF 4", 64, ShellUi::kWhite,
                                           ShellUi::kTop, {0, -320}, {900, 90});

    auto* wins = ShellUi::Box("WinsInARow", root, ShellUi::kTopLeft, {150, -150}, {220, 110},
                              ShellUi::kInk.WithAlpha(0.75f));
    wins->raycastTarget = false;
    parts.wins = wins->gameObject()->AddComponent<WinsInARowView>();
    parts.wins->winText =
        ShellUi::Label("WinText", wins, "0/4", 72, ShellUi::kYellow, ShellUi::kCenter, {0, 0}, {210, 100});

    auto* pass = ShellUi::Box("PassText", root, ShellUi::kCenter, {0, 200}, {700, 200}, ShellUi::kGreen);
    pass->raycastTarget = false;
    ShellUi::Label("Label", pass, "PASS", 150, ShellUi::kWhite, ShellUi::kCenter, {0, 0}, {680, 190});
    parts.passText = pass->gameObject();
    // Off until a mingle is survived; InitGame switches it off again before the next one.
    parts.passText->SetActive(false);

    auto* tut = ShellUi::Label("Tut", root, "HOLD AND DRAG TO RUN", 56, ShellUi::kWhite, ShellUi::kBottom,
                               {0, 120}, {900, 80});
    parts.tut = tut->gameObject();
    // Starts hidden; the player receives this object and the stick from the scene builder.
    parts.tut->SetActive(false);

    auto* booster = BuildIngameBooster<BoosterSpeedIngame>(root, "IncreaseSpeed", "SPEED", "Arrow",
                                                           ShellUi::kTopRight, {-165, -200});
    parts.booster = booster->gameObject();
    // The stick has its own switch besides the panel's, so showing the panel does not by itself
    // show the stick.
    parts.joystick->gameObject()->SetActive(false);
    root->gameObject()->SetActive(false);
    return parts;
}

// Starts fully transparent, and takes no touches, so the buttons under it keep working while it
// lies over the whole canvas. The size of 4000 by 4000 is far larger than the elements laid out
// here, to cover the screen past its edges.
BlackFlash* BuildBlackFlash(const engine::Component* canvas, float time) {
    auto* image =
        ShellUi::Box("BlackFlash", canvas, ShellUi::kCenter, {0, 0}, {4000, 4000}, {0, 0, 0, 0}, "");
    image->raycastTarget = false;
    auto* flash = image->gameObject()->AddComponent<BlackFlash>();
    flash->image = image;
    flash->time = time;
    return flash;
}

}  // namespace Game15
