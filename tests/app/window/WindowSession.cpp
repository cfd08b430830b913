/*
 * Runs the game as a child process on its own virtual X server and plays it from outside with
 * shell commands. The order is fixed: StartDisplay finds the display number that Run puts before
 * each command, and StartGame finds the window id that the mouse calls and Grab address. What the
 * game does is read back from its log file and from pictures of its window, both kept in the
 * session's directory. A child that has been waited for must have its pid set back to -1.
 */
#include "tests/app/window/WindowSession.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/render/PngWriter.h"

extern char** environ;

namespace fifteen::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The commands passed here use `exec` to put the program in the shell's place, so that signals to
// this pid reach it. A program that can't be found doesn't give -1: the shell starts, then exits.
pid_t Spawn(const std::string& shellCommand) {
    pid_t pid = -1;
    const char* argv[] = {"/bin/sh", "-c", shellCommand.c_str(), nullptr};
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    return pid;
}

// Waits for pid to exit for up to `seconds`; its status, or -1 while it still runs.
int WaitExit(pid_t pid, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        int status = 0;
        // A child killed by a signal gives 128 plus the signal's number: SIGTERM, 15, gives 143.
        // This also reaps the child, so asking again for the same pid yields -1 as if it still
        // ran.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return -1;
}

// Asks first and forces after five seconds. The guard matters, since kill with -1 would signal
// every process this user may signal.
void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (WaitExit(pid, 5) < 0) {
        kill(pid, SIGKILL);
        WaitExit(pid, 5);
    }
    pid = -1;
}

}  // namespace

WindowSession::WindowSession(fs::path dir) : dir_(std::move(dir)) {
    fs::create_directories(dir_);
}

// The game goes first, as it is a client of the display.
WindowSession::~WindowSession() {
    Stop(game_);
    Stop(xvfb_);
}

int WindowSession::Run(const std::string& command, std::string* out) const {
    // `timeout` ends a hung tool after 20 seconds and exits with 124, so the caller sees a failure
    // rather than a hang.
    const std::string full = "DISPLAY=" + Display() + " timeout 20 " + command + " 2>/dev/null";
    FILE* p = popen(full.c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) text += buf;
    const int status = pclose(p);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool WindowSession::StartDisplay(std::string* why) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 && "
                    "command -v xwd >/dev/null 2>&1") != 0) {
        *why = "Xvfb, xdotool or xwd is not installed (scripts/install-deps.sh installs them)";
        return false;
    }
    // Xvfb picks a free display number itself and writes it to fd 3, so parallel tests never share
    // one (choosing a number here raced: a test could reach another's server and drive its game).
    const fs::path numberFile = dir_ / "display";
    // A number left by an earlier server could otherwise be read before the new one has written
    // its own.
    fs::remove(numberFile);
    xvfb_ = Spawn("exec Xvfb -displayfd 3 -screen 0 " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                  "x24 -nolisten tcp 3>'" + numberFile.string() + "' >'" + (dir_ / "xvfb.log").string() + "' 2>&1");
    for (int i = 0; xvfb_ > 0 && i < 200; ++i) {
        std::ifstream in(numberFile);
        std::string line;
        // good() is false when the read met the end of the file before a newline, so a
        // half-written "12" of "123" is left for the next try.
        if (std::getline(in, line) && in.good() && !line.empty()) {  // the whole line, newline included
            display_ = std::stoi(line);
            for (int j = 0; j < 100; ++j) {
                if (Run("xdotool getdisplaygeometry") == 0) return true;
                if (WaitExit(xvfb_, 0.1) >= 0) {
                    xvfb_ = -1;
                    break;
                }
            }
            break;
        }
        if (WaitExit(xvfb_, 0.1) >= 0) {
            xvfb_ = -1;
            break;
        }
    }
    Stop(xvfb_);
    *why = "Xvfb cannot start a display here";
    return false;
}

// Each option goes to the shell in single quotes, so spaces pass through, but an option must not
// hold a single quote itself. If no window appears in time, game_ stays set and the destructor
// stops the game.
bool WindowSession::StartGame(const std::vector<std::string>& options, std::string* why) {
    std::string args;
    for (const auto& o : options) args += " '" + o + "'";
    args += " --data-dir '" + (dir_ / "data").string() + "' --size " + std::to_string(kWidth) + "x" +
            std::to_string(kHeight);
    // ./play.sh as a player starts it, on the binary this build made.
    const std::string command = "cd '" FIFTEEN_SOURCE_DIR "' && exec env DISPLAY=" + Display() +
                                " SDL_VIDEODRIVER=x11 FIFTEEN_NO_SETUP=1 FIFTEEN_BINARY='" FIFTEEN_GAME_BINARY
                                "' ./play.sh" +
                                args + " >'" + (dir_ / "game.log").string() + "' 2>&1";
    game_ = Spawn(command);
    if (game_ < 0) {
        *why = "the game could not be started";
        return false;
    }
    for (int i = 0; i < 300; ++i) {
        std::string out;
        if (Run("xdotool search --onlyvisible --name '^Fifteen$'", &out) == 0 && !out.empty()) {
            window_ = out.substr(0, out.find('\n'));
            return true;
        }
        if (WaitExit(game_, 0.1) >= 0) {
            game_ = -1;
            *why = "the game exited before its window appeared:\n" + Log();
            return false;
        }
    }
    *why = "no game window appeared:\n" + Log();
    return false;
}

// Gives -1 both when no game is running and when it had to be killed after 20 seconds, so 0 is
// left for a game that exited by itself with success.
int WindowSession::StopGame() {
    if (game_ <= 0) return -1;
    kill(game_, SIGTERM);
    int status = WaitExit(game_, 20);
    if (status < 0) {
        kill(game_, SIGKILL);
        WaitExit(game_, 5);
        status = -1;
    }
    game_ = -1;
    return status;
}

void WindowSession::Mouse(const std::string& actions) {
    Run("xdotool " + actions);
}

void WindowSession::Click(float x, float y) {
    Mouse("mousemove --window " + window_ + " " + std::to_string(WindowX(x)) + " " +
          std::to_string(WindowY(y)) + " sleep 0.1 click 1");
}

// The button stays down between the separate xdotool calls. There are 20 moves for each second
// asked, so 0.5 seconds gives 10 moves 0.05 apart; the minimum of one keeps the divisions by
// `steps` valid. The calls take time too, so the real drag lasts longer.
void WindowSession::Drag(float fromX, float fromY, float toX, float toY, double seconds, double hold) {
    Mouse("mousemove --window " + window_ + " " + std::to_string(WindowX(fromX)) + " " +
          std::to_string(WindowY(fromY)) + " mousedown 1");
    const int steps = std::max(1, static_cast<int>(seconds * 20));
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        Mouse("mousemove --window " + window_ + " " + std::to_string(WindowX(fromX + (toX - fromX) * f)) +
              " " + std::to_string(WindowY(fromY + (toY - fromY) * f)));
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds / steps));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(hold));
    Mouse("mouseup 1");
}

std::string WindowSession::Log() const {
    std::ifstream in(dir_ / "game.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The search resumes after the end of each match, so matches don't overlap, and `text` must not be
// empty or it would never advance.
int WindowSession::CountInLog(const std::string& text) const {
    const std::string log = Log();
    int n = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
    return n;
}

// Counts from the start of the log, not from the call: to wait for a third scene start, ask for 3
// even when two were already seen.
bool WindowSession::WaitForLog(const std::string& text, int count, double timeout) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (CountInLog(text) < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

std::optional<XwdImage> WindowSession::Grab(const std::string& name, std::string* why) {
    const fs::path file = dir_ / (name + ".xwd");
    if (Run("xwd -silent -id " + window_ + " -out '" + file.string() + "'") != 0) {
        *why = "xwd could not grab the window";
        return std::nullopt;
    }
    auto image = XwdImage::Read(file.string(), why);
    // A PNG beside it, for a person to look at.
    if (image) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image->width) * image->height * 4);
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const std::uint8_t* in = &image->rgb[(static_cast<std::size_t>(y) * image->width + x) * 3];
                // Rows are stored in reverse for the PNG: at a height of 1280 the window's top row
                // goes into row 1279.
                std::uint8_t* out =
                    &rgba[(static_cast<std::size_t>(image->height - 1 - y) * image->width + x) * 4];
                out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 255;
            }
        engine::WritePng((dir_ / (name + ".png")).string(), image->width, image->height, rgba);
    }
    return image;
}

}  // namespace fifteen::testing
