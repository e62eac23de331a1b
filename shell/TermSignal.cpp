// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TermSignal.h"

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <csignal>

namespace {

int g_signalFds[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the socket.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signalFds[0], &byte, 1);
}

sigset_t TerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

// A modal dialog may be reading the season store: it closes first, and the main
// window only once every modal loop has returned.
void CloseWhenNoModalDialog(QPointer<QWidget> window) {
  if (!window) return;
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();
    QTimer::singleShot(50, window, [window] { CloseWhenNoModalDialog(window); });
    return;
  }
  window->close();
}

}  // namespace

void HoldTerminationSignals() {
  const sigset_t set = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void CloseOnTerminationSignals(QWidget* mainWindow) {
  if (g_signalFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, mainWindow);
  QPointer<QWidget> window(mainWindow);
  QObject::connect(notifier, &QSocketNotifier::activated, mainWindow, [window] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(g_signalFds[1], &byte, 1);
    CloseWhenNoModalDialog(window);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  const sigset_t set = TerminationSignals();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}
