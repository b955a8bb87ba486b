/*
 * Collects the results of a run and prints them as a table, each with its target and whether it
 * was met. NoteFigure appends to one list for the whole process, and PrintFigures walks it in the
 * order of noting, so indented rows stay below the figure they explain.
 */
#include "bench/figures.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace inkpaw {
namespace {

struct Figure {
    std::string name;
    double value;
    std::string unit;
    Target target;
};

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

std::string Verdict(const Figure& figure) {
    const double limit = figure.target.value;
    const auto verdict = [limit](const char* relation, bool isMet) {
        return fmt::format("{:<14}{}", fmt::format("{} {}", relation, limit), isMet ? "met" : "MISSED");
    };
    switch (figure.target.kind) {
        case Target::Kind::Under: return verdict("under", figure.value < limit);
        case Target::Kind::AtMost: return verdict("at most", figure.value <= limit);
        case Target::Kind::AtLeast: return verdict("at least", figure.value >= limit);
        case Target::Kind::None: break;
    }
    return {};
}

}  // namespace

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The rank counts from 1 and rounds up: 0.99 of 150 samples is 148.5, so the 149th is taken. A
    // share of 0 gives the smallest sample; without samples, at() throws.
    const double rank = std::max(std::ceil(share * static_cast<double>(samples.size())), 1.0);
    return samples.at(static_cast<std::size_t>(rank) - 1);
}

double Median(std::vector<double> samples) {
    // An even count gives the lower of the two middle samples, not their mean.
    return Percentile(std::move(samples), 0.5);
}

void NoteFigure(std::string name, double value, std::string unit, Target target) {
    Figures().push_back({std::move(name), value, std::move(unit), target});
}

void PrintFigures() {
    fmt::print("\n");
    for (const Figure& figure : Figures()) {
        // Three significant digits below 100, four from there on: 12.345 prints as 12.3 and
        // 123.456 as 123.5.
        const std::string value = fmt::format("{:.{}g}", figure.value, figure.value < 100.0 ? 3 : 4);
        fmt::print("{:<62}{:>8} {:<10}{}\n", figure.name, value, figure.unit, Verdict(figure));
    }
}

}  // namespace inkpaw
