// Times ProbModule::x2prob beside Boost.Math's regularised upper incomplete
// gamma function on the same statistics, so one run shows the two side by
// side: first case by case, then over the whole set.

#include "probability/x2prob.h"

#include <benchmark/benchmark.h>
#include <boost/math/special_functions/gamma.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

struct Input {
    double x;
    std::int32_t k;
};

// Ordinary statistics across the range a user sees, leaving out the inputs
// that return before the series (zero, near-zero, and a small statistic
// against many degrees of freedom), then a few with many degrees of
// freedom, where the series runs longest.
constexpr std::array<Input, 14> kInputs{{
    {0.001, 1},
    {1, 1},
    {2, 2},
    {3.841459, 1},
    {5.991465, 2},
    {10, 3},
    {18.307, 10},
    {50, 30},
    {100, 1},
    {124.342, 100},
    {1074.679, 1000},
    {5000, 5000},
    {10300, 10000},
    {100000, 99999},
}};

double viaX2prob(const Input& in) { return ProbModule::x2prob(in.x, in.k); }

double viaGammaQ(const Input& in) { return boost::math::gamma_q(0.5 * in.k, 0.5 * in.x); }

template <double (*F)(const Input&)>
void oneInput(benchmark::State& state, Input in) {
    for (auto _ : state) {
        // Hiding the input stops the compiler from folding the call.
        benchmark::DoNotOptimize(in);
        double p = F(in);
        benchmark::DoNotOptimize(p);
    }
}

template <double (*F)(const Input&)>
void allInputs(benchmark::State& state) {
    for (auto _ : state) {
        for (Input in : kInputs) {
            benchmark::DoNotOptimize(in);
            double p = F(in);
            benchmark::DoNotOptimize(p);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kInputs.size()));
}

void registerAll() {
    for (const Input& in : kInputs) {
        char text[64];
        std::snprintf(text, sizeof text, "x=%g/k=%d", in.x, static_cast<int>(in.k));
        const std::string name = text;
        benchmark::RegisterBenchmark(("x2prob/" + name).c_str(), oneInput<viaX2prob>, in);
        benchmark::RegisterBenchmark(("gamma_q/" + name).c_str(), oneInput<viaGammaQ>, in);
    }
    benchmark::RegisterBenchmark("x2prob/all", allInputs<viaX2prob>);
    benchmark::RegisterBenchmark("gamma_q/all", allInputs<viaGammaQ>);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
