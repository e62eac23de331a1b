// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the shipped seasons, started as main() starts it with Qt's own date
// source: opening the J1 year position chart, an as-of change with every data view and
// chart open, a season choice and a help scroll step; each with the repaint the event
// loop then does (only what changed on the screen), not a grab of everything.
//
// Figures: offscreen, median wall time (CPU time in brackets) of three runs on the shared
// 15-core build machine, under a load of 11 to 18; callgrind's instruction counts, which
// the load does not change, beside them.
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
// Before the region paint: 18.1 ms (18.1). After: 12.8 to 18.0 ms (the chart itself is
// drawn whole either way).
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

// Every table, record and chart of the season open (toto too), then the 基準日 moved
// between 6月30日 and the whole season, the windows drawn again. Goal: 16 ms with 18
// windows; this opens 24, cascaded, so all but the top one show a strip.
// Before: 102 ms (101), 455 M instructions a change, 72 % of them painting the charts in
// full. After charts and lists paint only the strips a covered window shows: 25 to 32 ms
// (25 to 29), 68 M instructions; what is left is mostly Qt's title bars (each caption
// names the day, and a caption change elides and repaints its bar) and composing the
// charts again.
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
// First figures: 0.62 to 0.84 ms (0.62 to 0.79), no file written.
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

// One line down and one line up in the help browser at a topic whose lines fill the
// text pane with links, each drawn on the screen by the event loop. Goal: 0.3 ms.
// Before: 0.57 ms (0.34), 495 K instructions a step. After the pane's frame is left out
// of a paint inside it: 0.32 ms (0.25), 445 K; 40 % of a step is the scroll bar's own
// repaint, its thumb moving a pixel or two each line.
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
