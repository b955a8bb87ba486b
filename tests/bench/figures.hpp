#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace inkpaw {

using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work>
Milliseconds TimeOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// The value that this share of `samples`, from 0 to 1, does not exceed.
double Percentile(std::vector<double> samples, double share);
double Median(std::vector<double> samples);

struct Target {
    enum class Kind : std::uint8_t { None, Under, AtMost, AtLeast };

    Kind kind = Kind::None;
    double value = 0.0;
};

inline Target Under(double value) {
    return {Target::Kind::Under, value};
}

inline Target AtMost(double value) {
    return {Target::Kind::AtMost, value};
}

inline Target AtLeast(double value) {
    return {Target::Kind::AtLeast, value};
}

/// Notes a result for the table that ends the run. One without a target explains those around it.
void NoteFigure(std::string name, double value, std::string unit, Target target = {});
void PrintFigures();

}  // namespace inkpaw
