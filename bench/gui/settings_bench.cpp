// SPDX-License-Identifier: GPL-3.0-or-later
// Start and quit of the program in a base folder with the shipped season, once with an
// ordinary settings file and once with a hand-kept one of 10 MB (100,000 sections of
// foreign keys): the large file must not stall either (goal: within a second).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../core/settings_bench_data.h"
#include "shell/KelvoraApp.h"
#include "shell/MainFrame.h"

namespace {

QByteArray SettingsFile(int sections) {
  QByteArray text = "[Settings]\r\nEasyHelpView=0\r\nWindowPos=0,1,-1,-1,-1,-1,40,30,1240,930\r\n";
  text += QByteArray::fromStdString(settingsbench::ForeignSections(sections));
  return text;
}

void StartAndQuit(benchmark::State& state, int sections) {
  QTemporaryDir base;
  const QString source = QString::fromUtf8(KELVORA_SOURCE_DIR);
  QFile::link(source + "/Data", base.filePath("Data"));
  QFile::link(source + "/TxtData", base.filePath("TxtData"));
  const QByteArray settings = SettingsFile(sections);
  const QString previous = QDir::currentPath();
  QDir::setCurrent(base.path());
  for (auto _ : state) {
    state.PauseTiming();
    QFile file(base.filePath("kelvora.INI"));
    file.open(QIODevice::WriteOnly);
    file.write(settings);
    file.close();
    state.ResumeTiming();
    CKelvoraApp app(DefaultShellServices(), "kelvora");
    if (!app.InitInstance()) state.SkipWithError("start-up failed");
    QCoreApplication::processEvents();
    app.MainFrame()->close();
  }
  QDir::setCurrent(previous);
  state.counters["file_bytes"] = static_cast<double>(settings.size());
}

void BM_StartAndQuitOrdinarySettings(benchmark::State& state) { StartAndQuit(state, 0); }
void BM_StartAndQuitTenMegabyteSettings(benchmark::State& state) { StartAndQuit(state, 100000); }

}  // namespace

BENCHMARK(BM_StartAndQuitOrdinarySettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartAndQuitTenMegabyteSettings)->Unit(benchmark::kMillisecond);
