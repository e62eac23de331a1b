// SPDX-License-Identifier: GPL-3.0-or-later
// The help browser at full size: opening a document of 10,000 lines (three keyword
// lists of 1,001 entries), a repaint of the text pane and a scroll step of one line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <memory>

#include "../core/help_bench_data.h"
#include "help/EasyHelpDlg.h"
#include "help/HelpPane.h"
#include "tests/support/HelpTxtData.h"

namespace {

// The browser open at a topic whose lines fill the text pane with links.
struct OpenBrowser {
  explicit OpenBrowser(const std::vector<std::string>& lines)
      : path(QString::fromStdString(files.Write("Topics.txt", lines))) {
    dialog.SetFileName(path);
    dialog.Open();
    dialog.show();
    QApplication::processEvents();
  }
  template <typename T>
  T* Child(const char* name) {
    return dialog.findChild<T*>(name);
  }

  HelpTxtData files;
  QString path;
  CEasyHelpDlg dialog;
};

void BM_HelpBrowserOpen(benchmark::State& state) {
  HelpTxtData files;
  const QString path = QString::fromStdString(
      files.Write("Topics.txt", helpbench::FullDocument(CHyperText::kMaxTopics, 6, true)));
  for (auto _ : state) {
    CEasyHelpDlg dialog;
    dialog.SetFileName(path);
    dialog.Open();
    dialog.show();
    benchmark::DoNotOptimize(dialog.grab());
  }
}

void BM_HelpTextPaneRepaint(benchmark::State& state) {
  OpenBrowser browser(helpbench::FullDocument(100, 90));
  CHelpPane* pane = browser.Child<CHelpPane>("textPane");
  for (auto _ : state) benchmark::DoNotOptimize(pane->grab());
}

// One line down and one line up, each with the repaint of the text pane.
void BM_HelpScrollStep(benchmark::State& state) {
  OpenBrowser browser(helpbench::FullDocument(100, 90));
  CHelpPane* pane = browser.Child<CHelpPane>("textPane");
  QScrollBar* bar = browser.Child<QScrollBar>("textScrollBar");
  bool down = true;
  for (auto _ : state) {
    bar->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                            : QAbstractSlider::SliderSingleStepSub);
    benchmark::DoNotOptimize(pane->grab());
    down = !down;
  }
}

}  // namespace

BENCHMARK(BM_HelpBrowserOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpTextPaneRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelpScrollStep)->Unit(benchmark::kMicrosecond);
