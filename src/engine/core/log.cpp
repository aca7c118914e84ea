/*
 * Writes messages to standard error and keeps distinct problems in per-run storage, so
 * `ReportProblem` needs a running engine while `LogError` does not.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/per_run.h"
#include "engine/engine.h"

namespace engine {
namespace {

/// A fault that repeats with a changing text must not fill the memory.
constexpr std::size_t kMostProblems = 200;

struct ProblemList {
    std::vector<std::string> Texts;
};

void Write(const char* kind, std::string_view text) {
    // A string view need not end in a zero, so its length limits the output.
    std::fprintf(stderr, "%s: %.*s\n", kind, static_cast<int>(text.size()), text.data());
}

}  // namespace

void LogInfo(std::string_view text) {
    // `IsRunning` comes first because `Options` throws without an engine.
    if (IsRunning() && Options().Debug) Write("info", text);
}

void LogError(std::string_view text) { Write("error", text); }

void ReportProblem(const std::string& text) {
    auto& texts = PerRun<ProblemList>().Texts;
    if (texts.size() >= kMostProblems || std::ranges::find(texts, text) != texts.end()) return;
    texts.push_back(text);
    Write("problem", text);
}

const std::vector<std::string>& Problems() { return PerRun<ProblemList>().Texts; }

}  // namespace engine
