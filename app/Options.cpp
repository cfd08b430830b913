#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace fifteen::app {
namespace {

bool ParseDouble(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseUnsigned(std::string_view s, unsigned& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseSize(std::string_view s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    unsigned uw = 0, uh = 0;
    if (!ParseUnsigned(s.substr(0, x), uw) || !ParseUnsigned(s.substr(x + 1), uh) || uw < 16 || uh < 16 ||
        uw > 8192 || uh > 8192)
        return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

}  // namespace

std::string Usage() {
    return "usage: fifteen [--headless] [--no-render] [--seconds N] [--data-dir DIR] [--seed N]\n"
           "               [--size WxH] [--screenshot FILE.png --at SECONDS]... [--input FILE]\n"
           "               [--remote-config FILE] [--scenario FILE]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    auto fail = [](const std::string& why) -> std::optional<Options> {
        std::fprintf(stderr, "fifteen: %s\n%s", why.c_str(), Usage().c_str());
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-render") {
            o.noRender = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            double d = 0;
            if (!value(v) || !ParseDouble(v, d) || d < 0) return fail("--seconds needs a number of seconds >= 0");
            o.seconds = d;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
            o.dataDir = std::string(v);
        } else if (a == "--seed") {
            unsigned s = 0;
            if (!value(v) || !ParseUnsigned(v, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height)) return fail("--size needs WxH, e.g. 720x1280");
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshots.push_back({std::string(v), 0});
        } else if (a == "--at") {
            double d = 0;
            if (o.screenshots.empty()) return fail("--at follows a --screenshot");
            if (!value(v) || !ParseDouble(v, d) || d < 0) return fail("--at needs a number of seconds >= 0");
            o.screenshots.back().at = d;
        } else if (a == "--input") {
            if (!value(v)) return fail("--input needs a file");
            o.inputFile = std::string(v);
        } else if (a == "--remote-config") {
            if (!value(v)) return fail("--remote-config needs a file");
            o.remoteConfigFile = std::string(v);
        } else if (a == "--scenario") {
            if (!value(v)) return fail("--scenario needs a file");
            o.scenarioFile = std::string(v);
        } else {
            return fail("unknown option " + std::string(a));
        }
    }
    return o;
}

}  // namespace fifteen::app
