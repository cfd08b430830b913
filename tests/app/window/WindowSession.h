#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/window/XwdImage.h"

namespace fifteen::testing {

// The game in a real window on a virtual X display: Xvfb, the game through ./play.sh with SDL's X11
// driver, xdotool for the mouse and xwd to grab the window from the X server. Positions are in the
// game's 1080x1920 portrait reference, measured from the top-left as a player sees the screen.
class WindowSession {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    explicit WindowSession(std::filesystem::path dir);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // False, with the reason, when no virtual display can be had here.
    bool StartDisplay(std::string* why);
    // Starts the game with these options (the data directory and the window size are added) and waits
    // for its window; false with the reason when none appears.
    bool StartGame(const std::vector<std::string>& options, std::string* why);
    // Asks the game to quit (SIGTERM, which SDL turns into a quit) and returns its exit status.
    int StopGame();

    void Click(float x, float y);
    // Presses at `from`, moves to `to` over `seconds`, holds there for `hold` seconds, releases.
    void Drag(float fromX, float fromY, float toX, float toY, double seconds, double hold);
    // Waits until the game's log holds `text` at least `count` times; false after `timeout` seconds.
    bool WaitForLog(const std::string& text, int count, double timeout);
    int CountInLog(const std::string& text) const;
    std::string Log() const;
    std::optional<XwdImage> Grab(const std::string& name, std::string* why);

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::string Display() const { return ":" + std::to_string(display_); }
    int Run(const std::string& command, std::string* out = nullptr) const;
    void Mouse(const std::string& actions);
    static int WindowX(float x) { return static_cast<int>(x * kWidth / 1080.0f + 0.5f); }
    static int WindowY(float y) { return static_cast<int>(y * kHeight / 1920.0f + 0.5f); }

    std::filesystem::path dir_;
    int display_ = 0;
    pid_t xvfb_ = -1;
    pid_t game_ = -1;
    std::string window_;
};

}  // namespace fifteen::testing
