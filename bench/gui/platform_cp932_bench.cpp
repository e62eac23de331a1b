// SPDX-License-Identifier: GPL-3.0-or-later
// A short text (a team name, a list cell) through the shared converters, and through
// a converter opened for it alone, which is what every text cost before.
#include <benchmark/benchmark.h>

#include "platform/Cp932.h"

namespace {

const std::string kCell = "\x8e\xad\x93\x87\x83\x41\x83\x93\x83\x67\x83\x89\x81\x5b\x83\x59";

void BM_DecodeCell(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FromCp932(kCell));
}

void BM_DecodeCellOwnConverter(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Cp932Converter().Decode(kCell));
}

void BM_EncodeCell(benchmark::State& state) {
  const QString text = FromCp932(kCell);
  for (auto _ : state) benchmark::DoNotOptimize(ToCp932(text));
}

void BM_EncodeCellOwnConverter(benchmark::State& state) {
  const QString text = FromCp932(kCell);
  for (auto _ : state) {
    std::string bytes;
    Cp932Converter().Encode(text, bytes);
    benchmark::DoNotOptimize(bytes);
  }
}

}  // namespace

BENCHMARK(BM_DecodeCell);
BENCHMARK(BM_DecodeCellOwnConverter);
BENCHMARK(BM_EncodeCell);
BENCHMARK(BM_EncodeCellOwnConverter);
