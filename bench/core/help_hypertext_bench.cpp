// SPDX-License-Identifier: GPL-3.0-or-later
// The help browser's link search at full capacity and the load of a full document.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "help/HyperText.h"
#include "help_bench_data.h"
#include "tests/support/HelpTxtData.h"

namespace {

using helpbench::FullDocument;
using helpbench::Keyword;

// Times two uses of CHyperText on generated documents of kMaxTopics topics. The link search loads
// its document once and then times FindLinks over 15 lines of one topic; the other benchmark times
// Load itself, again and again into the same object. Both write their file before the timed loop.
void BM_FindLinksOverARepaint(benchmark::State& state) {
  HelpTxtData files;
  CHyperText doc;
  doc.Load(files.Write("Topics.txt", FullDocument(CHyperText::kMaxTopics, 6)));
  const TopicView topic = doc.FindTopic(Keyword(500));
  std::vector<std::string> shown;
  // The six body lines repeat to fill 15 rows: r = 14 reads the same line as r = 2.
  for (int r = 0; r < 15; ++r) shown.push_back(doc.GetLine(topic.bodyLine + 1 + r % 6));
  int links = 0;
  for (auto _ : state) {
    for (const std::string& line : shown) links += doc.FindLinks(topic.k1, line).count;
  }
  benchmark::DoNotOptimize(links);
  state.counters["topics"] = doc.GetTopicCount();
  state.counters["links/line"] = static_cast<double>(links) / (15.0 * state.iterations());
}
BENCHMARK(BM_FindLinksOverARepaint)->Unit(benchmark::kMicrosecond);

void BM_LoadTenThousandLines(benchmark::State& state) {
  HelpTxtData files;
  std::vector<std::string> lines = FullDocument(CHyperText::kMaxTopics, 6);
  // Room for the index of 999 entries in three columns.
  lines.resize(CHyperText::kMaxLines - 2 - 333, "\t" + Keyword(3) + "\tx");
  // Index 2 held the first topic's k2 line, after "[*]" and k1, so that topic gives up its second
  // keyword.
  lines[2] = "l3:";
  const std::string path = files.Write("Topics.txt", lines);
  CHyperText doc;
  for (auto _ : state) benchmark::DoNotOptimize(doc.Load(path));
  state.counters["lines"] = doc.GetLineCount();
}
BENCHMARK(BM_LoadTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
