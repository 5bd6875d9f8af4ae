// Times simplifying both sides of each corpus equation against GiNaC's parse, expand and
// coefficients of the same equation, in one run, and prints both figures with their ratio.
#include <benchmark/benchmark.h>

#include <ginac/ginac.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "algebra/engineresult.h"
#include "algebra/equation.h"
#include "algebra/normalise.h"

namespace {

// One corpus equation in the two spellings being timed: left and right are the plain text for the
// engine, explicitLeft and explicitRight the text for GiNaC. When hasLetter is false, letter is
// unset and GinacBothSides takes no coefficients.
struct Equation {
    QString text;
    QString left;
    QString right;
    std::string explicitLeft;
    std::string explicitRight;
    GiNaC::ex letter;
    bool hasLetter = false;
};

std::vector<Equation> equations;
// Shared by LoadCorpus and the timed code on purpose: GiNaC tells symbols apart by identity, not
// by name, so a letter taken from another parser would not match and its coefficient would come
// out as 0.
GiNaC::parser reader;

// The first directory in which the file opens wins; if none does, the program ends here with
// status 2.
QStringList ReadLines(const QString& name)
{
    for (const char* dir : {TARVELON_CORPUS_DIR, TARVELON_CORPUS_FALLBACK}) {
        QFile file(QString::fromUtf8(dir) + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            // A final newline leaves an empty last item: "a\nb\n" splits into three and is cut to
            // two. Blank lines further up stay, since LoadCorpus pairs the two files by line
            // index.
            while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) {
                lines.removeLast();
            }
            return lines;
        }
    }
    std::fprintf(stderr, "engine_bench: cannot read %s\n", qPrintable(name));
    std::exit(2);
}

// Line i of one file must be the same equation as line i of the other; equal length is the one
// part of this that is checked.
bool LoadCorpus()
{
    const QStringList plain = ReadLines(QStringLiteral("corpus.txt"));
    const QStringList expl = ReadLines(QStringLiteral("corpus_explicit.txt"));
    if (plain.size() != expl.size()) {
        std::fprintf(stderr, "engine_bench: the two corpus files differ in length\n");
        return false;
    }
    for (qsizetype i = 0; i < plain.size(); ++i) {
        Equation e;
        e.text = plain[i];
        QString message;
        if (!tarvelon::SplitEquation(tarvelon::RemoveSpaces(plain[i]), message, e.left, e.right)) {
            continue;
        }
        const QString explicitLine = tarvelon::RemoveSpaces(expl[i]);
        const qsizetype k = explicitLine.indexOf(QLatin1Char('='));
        e.explicitLeft = explicitLine.left(k).toStdString();
        e.explicitRight = explicitLine.mid(k + 1).toStdString();
        // Parse once so that the reused parser knows the letter.
        reader(e.explicitLeft);
        // The letter may stand on this side alone, as in 5=x+2.
        reader(e.explicitRight);
        // The first letter in the line decides. If the parser has no symbol of exactly that
        // one-letter name, hasLetter stays false.
        for (const QChar c : explicitLine) {
            if (c.isLetter()) {
                const auto& symbols = reader.get_syms();
                const auto found = symbols.find(QString(c).toStdString());
                if (found != symbols.end()) {
                    e.letter = found->second;
                    e.hasLetter = true;
                }
                break;
            }
        }
        equations.push_back(e);
    }
    return true;
}

void SimplifyBothSides(const Equation& e)
{
    QString message;
    tarvelon::EngineResult left = tarvelon::SimplifyExpression(e.left, message);
    tarvelon::EngineResult right = tarvelon::SimplifyExpression(e.right, message);
    benchmark::DoNotOptimize(left);
    benchmark::DoNotOptimize(right);
}

// The same through the general steps alone, without the fast reading of the commonest shapes.
void GeneralStepsBothSides(const Equation& e)
{
    QString message;
    tarvelon::EngineResult left = tarvelon::SimplifyExpressionStepByStep(e.left, message);
    tarvelon::EngineResult right = tarvelon::SimplifyExpressionStepByStep(e.right, message);
    benchmark::DoNotOptimize(left);
    benchmark::DoNotOptimize(right);
}

// Parses from text on each call, as the engine also starts from text. The symbols already exist
// from LoadCorpus, so creating them is not part of the time. An expanded side such as 2*x+6 gives
// a = 2 and b = 6.
void GinacBothSides(const Equation& e)
{
    for (const std::string* side : {&e.explicitLeft, &e.explicitRight}) {
        GiNaC::ex expanded = reader(*side).expand();
        if (e.hasLetter) {
            GiNaC::ex a = expanded.coeff(e.letter, 1);
            GiNaC::ex b = expanded.coeff(e.letter, 0);
            benchmark::DoNotOptimize(a);
            benchmark::DoNotOptimize(b);
        }
        benchmark::DoNotOptimize(expanded);
    }
}

// Collects the timings (ns per iteration) by benchmark name.
class Collector : public benchmark::BenchmarkReporter {
public:
    // Returning false would stop the library from running the benchmarks.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.iterations > 0) {
                // function_name is the registered name without the suffix for the minimum time
                // that the full name carries, so main can look up "engine/1" as it registered it.
                // The time is in the benchmark's own unit, nanoseconds here.
                nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!LoadCorpus()) {
        return 2;
    }
    const double minTime = 0.02;
    for (size_t i = 0; i < equations.size(); ++i) {
        // Points into the vector and is used when the benchmarks run, so equations must not grow
        // or shrink after this loop begins.
        const Equation* e = &equations[i];
        benchmark::RegisterBenchmark(("engine/" + std::to_string(i + 1)).c_str(),
                                     [e](benchmark::State& state) {
                                         for (auto _ : state) {
                                             SimplifyBothSides(*e);
                                         }
                                     })
            ->MinTime(minTime)
            ->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(("ginac/" + std::to_string(i + 1)).c_str(),
                                     [e](benchmark::State& state) {
                                         for (auto _ : state) {
                                             GinacBothSides(*e);
                                         }
                                     })
            ->MinTime(minTime)
            ->Unit(benchmark::kNanosecond);
    }
    // One iteration goes through the whole list, so this time is a sum, divided by the number of
    // equations when printed.
    benchmark::RegisterBenchmark("engine/corpus", [](benchmark::State& state) {
        for (auto _ : state) {
            for (const Equation& e : equations) {
                SimplifyBothSides(e);
            }
        }
    })->MinTime(0.5);
    benchmark::RegisterBenchmark("general/corpus", [](benchmark::State& state) {
        for (auto _ : state) {
            for (const Equation& e : equations) {
                GeneralStepsBothSides(e);
            }
        }
    })->MinTime(0.5);
    benchmark::RegisterBenchmark("ginac/corpus", [](benchmark::State& state) {
        for (auto _ : state) {
            for (const Equation& e : equations) {
                GinacBothSides(e);
            }
        }
    })->MinTime(0.5);

    // Takes the place of the library's console output; the table below is printed from its map.
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("%-4s %-34s %12s %12s %8s\n", "#", "equation", "engine us", "GiNaC us", "ratio");
    std::vector<double> ratios;
    for (size_t i = 0; i < equations.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const auto engine = collector.nanoseconds.find("engine/" + n);
        const auto ginac = collector.nanoseconds.find("ginac/" + n);
        // A benchmark filter on the command line can leave either one out; such a row is skipped
        // and does not enter the median.
        if (engine == collector.nanoseconds.end() || ginac == collector.nanoseconds.end()) {
            continue;
        }
        // Above 1 the engine is faster: 2000 ns against GiNaC's 9000 ns prints 2.000, 9.000 and
        // 4.5x.
        const double ratio = ginac->second / engine->second;
        ratios.push_back(ratio);
        std::printf("%-4s %-34s %12.3f %12.3f %7.1fx\n", n.c_str(),
                    equations[i].text.left(34).toUtf8().constData(), engine->second / 1000.0,
                    ginac->second / 1000.0, ratio);
    }
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        const size_t m = ratios.size() / 2;
        // With an even count the middle two are averaged: 2, 3, 5, 8 gives m = 2 and (3 + 5) / 2 =
        // 4.
        const double median = ratios.size() % 2 ? ratios[m] : (ratios[m - 1] + ratios[m]) / 2;
        std::printf("median ratio (GiNaC time / engine time) over %zu equations: %.1fx\n",
                    ratios.size(), median);
    }
    const auto engineAll = collector.nanoseconds.find("engine/corpus");
    const auto ginacAll = collector.nanoseconds.find("ginac/corpus");
    if (engineAll != collector.nanoseconds.end() && ginacAll != collector.nanoseconds.end()) {
        // This ratio compares total times, so slow equations weigh more in it than in the median,
        // where each counts once.
        const double count = static_cast<double>(equations.size());
        std::printf("whole corpus, per equation: engine %.3f us, GiNaC %.3f us, ratio %.1fx\n",
                    engineAll->second / 1000.0 / count, ginacAll->second / 1000.0 / count,
                    ginacAll->second / engineAll->second);
        // Also GiNaC's time over the engine's, so its distance from the ratio above shows what the
        // fast reading gains.
        const auto generalAll = collector.nanoseconds.find("general/corpus");
        if (generalAll != collector.nanoseconds.end()) {
            std::printf("whole corpus, per equation: the general steps alone %.3f us, ratio %.1fx\n",
                        generalAll->second / 1000.0 / count, ginacAll->second / generalAll->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
