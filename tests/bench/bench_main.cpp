/*
 * Registers the benchmarks, lets Google Benchmark run them, and prints the figures that they
 * noted. The figures gather while the benchmarks run, so the table comes after the library's own
 * report. main passes Run to RunProgram.
 */
#include <cstdlib>
#include <iostream>
#include <string_view>

#include <benchmark/benchmark.h>

#include "app/program.hpp"
#include "bench/benchmarks.hpp"
#include "bench/figures.hpp"

namespace inkpaw {
namespace {

// The library owns what is registered, which the analyser cannot see.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void RegisterAll(bool isBrief) {
    const auto add = [](const char* name, void (*function)(benchmark::State&)) {
        return benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
    };
    const auto times = [isBrief](int usual) { return isBrief ? 1 : usual; };
    // A fixed count of iterations keeps the library from choosing its own, and manual time makes
    // it report what the benchmark passes to SetIterationTime.
    add("PileFrames", PileFrames)->Iterations(times(10))->UseManualTime();
    add("ReleaseOfLongStroke", ReleaseOfLongStroke)->Iterations(times(21))->UseManualTime();
    add("LevelLoads", LevelLoads)->Iterations(times(5))->UseManualTime();
    // Here the argument shrinks in a brief run, not the iterations: 45 levels become 1.
    add("RestingAllocations", RestingAllocations)->Iterations(1)->ArgName("levels")->Arg(times(45));
    add("DrawCalls", DrawCalls)->Iterations(1);
    add("PicturesASecond", PicturesASecond)->Iterations(1)->ArgName("frames")->Arg(times(60));
    add("FirstPicture", FirstPicture)->Iterations(times(15))->UseManualTime();
    add("LevelMemory", LevelMemory)->Iterations(1);
    add("FirstSights", FirstSights)->Iterations(1);
}

void PrintHelp() {
    std::cout << "Measures the game against its speed targets. A missed target does not fail the run.\n"
                 "  --brief  does the least of everything, to see that it works\n";
    benchmark::PrintDefaultHelp();
}

int Run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv, PrintHelp);
    // Initialize has removed the library's own flags from argv and lowered argc. So --brief counts
    // when it alone is left; with another argument beside it, both are reported and the run fails.
    const bool isBrief = argc == 2 && std::string_view{argv[1]} == "--brief";
    if (!isBrief && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    RegisterAll(isBrief);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintFigures();
    return EXIT_SUCCESS;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

}  // namespace
}  // namespace inkpaw

int main(int argc, char** argv) {
    return inkpaw::RunProgram("inkpaw-bench", inkpaw::Run, argc, argv);
}
