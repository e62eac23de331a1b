// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the shipped seasons, started as main() starts it with Qt's own date
// source: opening the J1 year position chart, an as-of change with every data view and
// chart open, a season choice and a help scroll step; each with the repaint the event
// loop then does (only what changed on the screen), not a grab of everything.
//
// Figures: offscreen, median wall time (CPU time in brackets where it differs) of three
// runs of three; callgrind's instruction counts, which the machine's load does not
// change, beside them. "Earlier": the shared 15-core build machine under a load of 11 to
// 18. "Before" and "after" in one session on an idle machine, the program before the
// change and after it run in turn, pinned to one core (taskset); unpinned, the wall times
// spread about a third wider.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <tuple>

#include "../core/help_bench_data.h"
#include "help/EasyHelpDlg.h"
#include "platform/QtPlatform.h"
#include "shell/CommandIds.h"
#include "shell/KelvoraApp.h"
#include "shell/MainFrame.h"
#include "tests/support/HelpTxtData.h"

namespace {

// A started program whose base folder holds the shipped Data and TxtData, with its
// settings in a folder of its own and no help browser at start.
class RunningProgram {
 public:
  RunningProgram() {
    m_previousDir = QDir::currentPath();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("config")));
    for (const char* folder : {"Data", "TxtData"}) {
      QFile::link(QString(KELVORA_SOURCE_DIR) + "/" + folder, m_dir.filePath(folder));
    }
    QDir::setCurrent(m_dir.path());
    m_previousPlatform = SetPlatform(&m_platform);
    ShellServices services = DefaultShellServices();
    services.runHelp = [](QWidget*, const QString&, const QString&) {};
    m_app = std::make_unique<CKelvoraApp>(services, "kelvora");
    m_app->InitInstance();
    Frame()->resize(1600, 1200);
    QApplication::processEvents();
  }
  ~RunningProgram() {
    Frame()->MdiArea()->closeAllSubWindows();
    Frame()->close();
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetPlatform(m_previousPlatform);
    QDir::setCurrent(m_previousDir);
  }

  CMainFrame* Frame() const { return m_app->MainFrame(); }
  QString SettingsFile() const { return m_dir.filePath("kelvora.INI"); }
  void Trigger(int command) const { Frame()->Action(command)->trigger(); }
  QDateEdit* AsOfEdit() const { return Frame()->findChild<QDateEdit*>("asOfDate"); }

 private:
  QTemporaryDir m_dir;
  QString m_previousDir;
  QtPlatform m_platform;
  IPlatform* m_previousPlatform = nullptr;
  std::unique_ptr<CKelvoraApp> m_app;
};

// The window opens and is drawn; closing it is not timed. Goal: 16 ms warm.
// Earlier: 18.1 ms, then 12.8 to 18.0 ms after the region paint (the chart itself is
// drawn whole either way), then 9.9 to 10.1 ms, then 8.8 to 9.8 ms once the club rounds
// were made at the first open of the day and shared after it (1.8 M instructions, about
// 0.6 ms, when made). Before: 8.5 to 9.1 ms. After (a chart drawn whole is painted
// straight into the window's drawing): 7.4 to 8.2 ms.
void BM_ProgramJ1YearChartOpen(benchmark::State& state) {
  RunningProgram program;
  QMdiArea* area = program.Frame()->MdiArea();
  for (auto _ : state) {
    program.Trigger(Cmd::kChartJ1YearPositions);
    QApplication::processEvents();
    benchmark::DoNotOptimize(area->activeSubWindow());
    state.PauseTiming();
    area->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

// The windows of the season opened in menu order (tables, toto, records, charts), then
// the 基準日 moved between 6月30日 and the whole season, the windows drawn again; the
// windows' first paint is left out. Cascaded, all but the top window show a strip.
// Goal: 16 ms with 18 windows.
// 24 windows (all; the crowd chart on top). Earlier: 102 ms (101), 455 M instructions a
// change, then 25 to 32 ms, 68 M, once charts and lists painted only the strips shown,
// then 16.1 to 18.4 ms, 75 M. Before: 10.9 to 11.8 ms, 54 M. After: 10.0 to 10.9 ms, 49 M.
// 18 windows (the tables, toto and records, and J1's three position charts: the year's
// on top, drawn whole). Earlier: 17.9 to 28.1 ms, 112 M, then 82 M. Before: 13.8 to
// 14.4 ms. After: 11.5 to 12.5 ms, 71 M, of which 24 M draw the year chart's lines and
// points over its kept backdrop and 12 M are Qt's title bars (each caption names the day).
void BM_ProgramAsOfChange(benchmark::State& state) {
  RunningProgram program;
  const int windows = static_cast<int>(state.range(0));
  for (int command : {Cmd::kJ1FirstMatchTable,
                      Cmd::kJ1SecondMatchTable,
                      Cmd::kJ2MatchTable,
                      Cmd::kJ1FirstStandings,
                      Cmd::kJ1SecondStandings,
                      Cmd::kJ2Standings,
                      Cmd::kTotoResults,
                      Cmd::kTotoPayouts,
                      Cmd::kJ1YearStandings,
                      Cmd::kJ1FirstGrid,
                      Cmd::kJ1SecondGrid,
                      Cmd::kJ2Grid,
                      Cmd::kClubSeason,
                      Cmd::kCups,
                      Cmd::kAttendance,
                      Cmd::kChartJ1FirstPositions,
                      Cmd::kChartJ1SecondPositions,
                      Cmd::kChartJ1YearPositions,
                      Cmd::kChartJ2Positions,
                      Cmd::kChartJ1FirstPoints,
                      Cmd::kChartJ1SecondPoints,
                      Cmd::kChartJ1YearPoints,
                      Cmd::kChartJ2Points,
                      Cmd::kChartAttendance}) {
    if (program.Frame()->MdiArea()->subWindowList().size() < windows) program.Trigger(command);
  }
  state.counters["windows"] = program.Frame()->MdiArea()->subWindowList().size();
  QDateEdit* edit = program.AsOfEdit();
  const QDate june(2001, 6, 30);
  bool toJune = true;
  const auto change = [&] {
    edit->setDate(toJune ? june : edit->minimumDate());
    QApplication::processEvents();
    toJune = !toJune;
  };
  // The windows' first paint is not an as-of change.
  change();
  change();
  for (auto _ : state) change();
}

// What tells one writing of a file from another: a rewrite (a new file renamed over
// the old one) changes the inode, an edit in place the modification time.
std::tuple<bool, ino_t, long, long> FileStamp(const QString& path) {
  struct stat info {};
  if (stat(QFile::encodeName(path).constData(), &info) != 0) return {false, 0, 0, 0};
  return {true, info.st_ino, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// 2002 and 2001 chosen in turn from the 年度 menu, both read once before; a choice
// writes no file (the season is saved with the placement at quit). Goal: 0.5 ms.
// Earlier: 0.62 to 0.84 ms. Before: 0.59 to 0.65 ms, 2.3 M instructions. After (a season
// of the same form takes over the menu items): 0.36 to 0.38 ms, 1.3 M. No file written.
void BM_ProgramSeasonChoice(benchmark::State& state) {
  RunningProgram program;
  QAction* seasons[] = {program.Frame()->findChild<QAction*>("season2002"),
                        program.Frame()->findChild<QAction*>("season2001")};
  if (!seasons[0] || !seasons[1]) {
    state.SkipWithError("no 2002 or 2001 item in the season menu");
    return;
  }
  for (QAction* season : seasons) season->trigger();
  QApplication::processEvents();
  const auto before = FileStamp(program.SettingsFile());
  int k = 0;
  for (auto _ : state) {
    seasons[k ^= 1]->trigger();
    QApplication::processEvents();
  }
  if (FileStamp(program.SettingsFile()) != before) state.SkipWithError("a choice wrote a file");
}

// One line down and one line up in the middle of a help topic whose lines fill the text
// pane with links, each drawn on the screen by the event loop. Goal: 0.3 ms.
// Earlier, at the topic's top: 0.57 ms (0.34), 495 K instructions a step; 0.32 ms (0.25),
// 445 K once the pane's frame was left out of a paint inside it. Before, in the middle:
// 0.18 ms (0.12), 628 K; the scroll bar drew itself whole and its long shaded lines went
// to Qt's thread pool. After (the thumb drawn only where it was and is): 0.074 to 0.079
// ms, 459 K. At either end of the topic the bar is still drawn whole.
void BM_ProgramHelpScrollStep(benchmark::State& state) {
  HelpTxtData files;
  CEasyHelpDlg dialog;
  dialog.SetFileName(
      QString::fromStdString(files.Write("Topics.txt", helpbench::FullDocument(100, 90))));
  dialog.Open();
  dialog.show();
  QApplication::processEvents();
  QScrollBar* bar = dialog.findChild<QScrollBar*>("textScrollBar");
  // In the middle of the topic: at either end the whole bar is drawn again.
  for (int k = bar->maximum() / 2; k > 0; --k)
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QApplication::processEvents();
  bool down = true;
  for (auto _ : state) {
    bar->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                            : QAbstractSlider::SliderSingleStepSub);
    QApplication::processEvents();
    down = !down;
  }
}

}  // namespace

BENCHMARK(BM_ProgramHelpScrollStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramJ1YearChartOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramAsOfChange)->Arg(18)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramSeasonChoice)->Unit(benchmark::kMicrosecond);
