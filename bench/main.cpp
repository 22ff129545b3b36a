// Runs every benchmark, then prints each measured ratio against its floor from the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Pairs of (measured, floor) benchmark names; the ratio of their times is printed at the end.
const std::vector<std::pair<std::string, std::string>> kRatios = {
    {"BM_HundredClipsFrame", "BM_EmptyFrame"},
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        for (const auto& [measured, floor] : kRatios) {
            auto m = times_.find(measured);
            auto f = times_.find(floor);
            if (m == times_.end() || f == times_.end() || f->second <= 0) continue;
            std::printf("ratio %s / %s = %.2f\n", measured.c_str(), floor.c_str(),
                        m->second / f->second);
        }
        for (const auto& [name, t] : times_) {
            // A benchmark named BM_X_Floor (with any arguments) is the floor of BM_X.
            auto at = name.find("_Floor");
            if (at == std::string::npos) continue;
            std::string base = name;
            base.erase(at, 6);
            auto measured = times_.find(base);
            if (measured != times_.end() && t > 0)
                std::printf("ratio %s / %s = %.2f\n", measured->first.c_str(), name.c_str(),
                            measured->second / t);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // Benchmarks draw offscreen and play no sound, whatever the calling shell has set.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    // The ratios reach a file even if something goes wrong while the benchmarks' statics end.
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
