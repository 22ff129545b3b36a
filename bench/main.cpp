// Runs every benchmark, then prints each measured ratio against its floor from the same run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Pairs of (measured, floor) benchmark names; the ratio of their times is printed at the end.
const std::vector<std::pair<std::string, std::string>> kRatios = {
    {"BM_HundredClipsFrame", "BM_EmptyFrame"},
    {"BM_PuzzleRestFrame", "BM_PuzzleFrame_Floor"},
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        // Only the repetitions themselves: ratios of their spreads would mean nothing.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times_[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        for (const auto& [measured, floor] : kRatios) print(measured, floor);
        for (const auto& [name, t] : times_) {
            // A benchmark named BM_X_Floor (with any arguments) is the floor of BM_X.
            auto at = name.find("_Floor");
            if (at == std::string::npos) continue;
            std::string base = name;
            base.erase(at, 6);
            print(base, name);
        }
    }

private:
    // The ratio of the fastest repetitions and of the median ones (one figure without
    // repetitions).
    void print(const std::string& measured, const std::string& floor) const {
        auto m = times_.find(measured);
        auto f = times_.find(floor);
        if (m == times_.end() || f == times_.end()) return;
        const double fMin = least(f->second), fMedian = median(f->second);
        if (fMin <= 0 || fMedian <= 0) return;
        if (m->second.size() < 2 && f->second.size() < 2)
            std::printf("ratio %s / %s = %.2f\n", measured.c_str(), floor.c_str(),
                        least(m->second) / fMin);
        else
            std::printf("ratio %s / %s = %.2f (min) %.2f (median)\n", measured.c_str(),
                        floor.c_str(), least(m->second) / fMin, median(m->second) / fMedian);
    }
    static double least(const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    }
    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> times_;
};

// Colours only for a terminal, and not when --benchmark_color says no: a report written to a
// file stays plain text.
bool colourWanted(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string flag = "--benchmark_color=";
        if (arg.rfind(flag, 0) != 0) continue;
        const std::string value = arg.substr(flag.size());
        if (value == "false" || value == "no" || value == "0") return false;
        if (value == "true" || value == "yes" || value == "1") return true;
    }
    const char* term = std::getenv("TERM");
    return isatty(fileno(stdout)) && term && std::string(term) != "dumb";
}

}  // namespace

int main(int argc, char** argv) {
    // Benchmarks draw offscreen and play no sound, whatever the calling shell has set.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const bool colour = colourWanted(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(colour ? benchmark::ConsoleReporter::OO_ColorTabular
                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    // The ratios reach a file even if something goes wrong while the benchmarks' statics end.
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
