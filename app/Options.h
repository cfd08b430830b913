#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fifteen::app {

struct Options {
    // --seconds and --at never ask for more device time than this.
    static constexpr double kMaxSeconds = 1e7;

    bool headless = false;
    bool noRender = false;
    std::optional<double> seconds;  // device seconds to run, then exit
    std::string dataDir;            // empty: the XDG data home
    std::optional<unsigned> seed;
    std::string inputFile;
    std::string remoteConfigFile;
    std::string scenarioFile;
    struct Shot {
        std::string file;
        double at = 0;
    };
    std::vector<Shot> screenshots;
    int width = 720;
    int height = 1280;
    bool help = false;
};

// Returns nullopt (with what was wrong and the usage on stderr) when the command line is wrong.
std::optional<Options> ParseOptions(int argc, char** argv);
std::string Usage();

}  // namespace fifteen::app
