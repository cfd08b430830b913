/*
 * Turns the command line into an Options value, or prints the reason and the usage to stderr and
 * yields nullopt. A Parser binds CLI11 to an Options object: flags and file names land there
 * directly, while numbers, the size and the screenshot pairs first go to the Parser's own strings.
 * Check functions vet those strings during the parse, so ParseOptions can convert them afterwards
 * without testing again. A new numeric option therefore needs both a check and a conversion step.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace fifteen::app {
namespace {

// Succeeds only if the whole text is one number that fits: "12x" fails because from_chars stops
// before the end, and "4294967296" because it is out of range. On such an overflow `out` keeps its
// old value.
bool ParseUnsigned(std::string_view s, unsigned& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// A number of device seconds. CLI11's own range check lets NaN through, so this one is explicit.
std::string CheckSeconds(const std::string& text) {
    double d = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || !std::isfinite(d) || d < 0 ||
        d > Options::kMaxSeconds)
        return "needs a number of seconds from 0 to 1e7, not '" + text + "'";
    return {};
}

// Ignores the result of from_chars, so it may only be given text that CheckSeconds has accepted;
// other text could silently become 0.
double Seconds(const std::string& text) {
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

// The npos test must come first. Without an 'x', x + 1 wraps to 0 and both substrings are the
// whole text, so "720" would pass as 720 by 720. Only the first 'x' splits, so "720x12x3" fails on
// its second half.
std::string CheckSize(const std::string& text) {
    const auto x = text.find('x');
    unsigned w = 0, h = 0;
    if (x == std::string::npos || !ParseUnsigned(std::string_view(text).substr(0, x), w) ||
        !ParseUnsigned(std::string_view(text).substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
        return "needs WxH from 16x16 to 8192x8192, e.g. 720x1280, not '" + text + "'";
    return {};
}

std::string CheckSeed(const std::string& text) {
    unsigned s = 0;
    return ParseUnsigned(text, s) ? std::string() : "needs a whole number from 0 to 4294967295, not '" + text + "'";
}

// An empty data folder already means the default place, so an explicit empty value is refused
// rather than taken for an absent option.
std::string CheckNotEmpty(const std::string& text) { return text.empty() ? "needs a value" : std::string(); }

// The parser, bound to `o`; its help text is the usage.
struct Parser {
    // CLI11 keeps references to `o` and to this object's strings, so `o` must outlive the parser
    // and the parser must stay where it was built.
    explicit Parser(Options& o) : app("Fifteen: fifteen mini-games in rounds that never end.", "fifteen") {
        app.set_help_flag("-h,--help", "Print this help and exit");
        app.add_flag("--headless", o.headless, "Run without a window, on a manual clock (the default with no display)");
        app.add_flag("--no-render", o.noRender, "Draw nothing (screenshots are not written)");
        app.add_option("--seconds", seconds, "Device seconds to run, then exit (headless default 10; at most 1e7)")
            ->type_name("SECONDS")->check(CLI::Validator(CheckSeconds, ""));
        app.add_option("--data-dir", o.dataDir, "Folder of the player's database (default: the XDG data home)")
            ->type_name("DIR")->check(CLI::Validator(CheckNotEmpty, ""));
        app.add_option("--seed", seed, "Seed of the random generator, to replay a run exactly")
            ->type_name("N")->check(CLI::Validator(CheckSeed, ""));
        app.add_option("--size", size, "Window or offscreen size in pixels (default 720x1280)")
            ->type_name("WxH")->check(CLI::Validator(CheckSize, ""));
        // The option pointers are kept so that ParseOptions can recognise these two in the parse
        // order.
        shot = app.add_option("--screenshot", shots, "Write a PNG of the screen to FILE at the time of the next --at")
                   ->type_name("FILE.png")->check(CLI::Validator(CheckNotEmpty, ""));
        at = app.add_option("--at", ats, "Device seconds at which the screenshot before it is taken (default 0)")
                 ->type_name("SECONDS")->check(CLI::Validator(CheckSeconds, ""));
        app.add_option("--input", o.inputFile, "JSON input script of touches and keys")->type_name("FILE")->check(CLI::ExistingFile);
        app.add_option("--remote-config", o.remoteConfigFile, "JSON file of the remote configuration server's values")
            ->type_name("FILE")->check(CLI::ExistingFile);
        app.add_option("--scenario", o.scenarioFile, "JSON scenario of the stand-in services")->type_name("FILE")->check(CLI::ExistingFile);
    }

    CLI::App app;
    CLI::Option* shot = nullptr;
    CLI::Option* at = nullptr;
    std::string seconds, seed, size;
    std::vector<std::string> shots, ats;
};

}  // namespace

// Builds a throwaway parser, so the help text comes from the same definitions that do the parsing.
std::string Usage() {
    Options o;
    Parser p(o);
    return p.app.help();
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    Parser p(o);
    auto fail = [](const std::string& why) -> std::optional<Options> {
        std::fprintf(stderr, "fifteen: %s\n%s", why.c_str(), Usage().c_str());
        return std::nullopt;
    };
    try {
        // CallForHelp derives from ParseError, so it has to be caught first or a request for help
        // would be reported as a mistake.
        p.app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        o.help = true;
        return o;
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    if (!p.seconds.empty()) o.seconds = Seconds(p.seconds);
    // An empty string stands for an option not given. Seed 0 is valid, so it is stored in the
    // optional and stays distinct from no seed.
    if (!p.seed.empty()) {
        unsigned s = 0;
        ParseUnsigned(p.seed, s);
        o.seed = s;
    }
    if (!p.size.empty()) {
        // CheckSize has already proved that there is an 'x' and that both sides are at most 8192,
        // so the casts to int cannot overflow.
        const auto x = p.size.find('x');
        unsigned w = 0, h = 0;
        ParseUnsigned(std::string_view(p.size).substr(0, x), w);
        ParseUnsigned(std::string_view(p.size).substr(x + 1), h);
        o.width = static_cast<int>(w);
        o.height = static_cast<int>(h);
    }
    // Each --at belongs to the --screenshot before it, in the order given.
    std::size_t nextShot = 0, nextAt = 0;
    // The two vectors hold values without their relative order, so the parse order is replayed
    // with one cursor for each. "--screenshot a.png --at 2 --screenshot b.png" gives a.png at 2
    // and b.png at 0; a second --at after the same screenshot replaces the first.
    for (const CLI::Option* opt : p.app.parse_order()) {
        if (opt == p.shot) {
            o.screenshots.push_back({p.shots.at(nextShot++), 0});
        } else if (opt == p.at) {
            if (o.screenshots.empty()) return fail("--at follows a --screenshot");
            o.screenshots.back().at = Seconds(p.ats.at(nextAt++));
        }
    }
    return o;
}

}  // namespace fifteen::app
