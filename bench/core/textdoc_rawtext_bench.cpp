// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a text file of the largest size a text window takes, and matching its
// lines after a few edits, as a save of an edited text does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "textdoc/LineMatch.h"
#include "textdoc/RawText.h"

namespace {

constexpr std::size_t kFileBytes = 16 * 1024 * 1024;

std::string LargeText() {
  const std::string line = "\x93\xFA\x96\x7B\x8C\xEA text line 0123456789\r\n";
  std::string text;
  text.reserve(kFileBytes);
  while (text.size() + line.size() <= kFileBytes) text += line;
  return text;
}

void BM_SplitLines(benchmark::State& state) {
  const std::string text = LargeText();
  for (auto _ : state) {
    RawText raw(text);
    benchmark::DoNotOptimize(raw.LineCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);

// Lines numbered so that they differ; state.range(0) lines are changed, spread evenly.
void BM_MatchEditedLines(benchmark::State& state) {
  const std::size_t count = 400000;
  std::vector<std::string> before(count);
  for (std::size_t i = 0; i < count; ++i) before[i] = "line " + std::to_string(i);
  std::vector<std::string> after = before;
  const auto edits = static_cast<std::size_t>(state.range(0));
  for (std::size_t e = 0; e < edits; ++e) after[(e + 1) * count / (edits + 1)] += " edited";
  for (auto _ : state) {
    const auto matches = MatchLines(
        count, count, [&](std::size_t b, std::size_t a) { return before[b] == after[a]; });
    benchmark::DoNotOptimize(matches.data());
  }
}
BENCHMARK(BM_MatchEditedLines)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
