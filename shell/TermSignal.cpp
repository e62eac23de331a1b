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
bool g_windowShown = false;
QPointer<QWidget> g_window;

// Only async-signal-safe work here: the signal's number into the socket.
void OnSignal(int signal) {
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(g_signalFds[0], &byte, 1);
}

sigset_t TerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

// The program ends as the signal ends a program that does not handle it.
[[noreturn]] void EndAsTheSignalWould(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  ::_exit(128 + signal);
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

void OnSignalByte() {
  char byte = 0;
  if (::read(g_signalFds[1], &byte, 1) != 1) return;
  if (!g_windowShown) EndAsTheSignalWould(byte);
  CloseWhenNoModalDialog(g_window);
}

}  // namespace

void HoldTerminationSignals() {
  const sigset_t set = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void EndStartUpOnTerminationSignals() {
  if (g_signalFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, &OnSignalByte);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  const sigset_t set = TerminationSignals();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void CloseOnTerminationSignals(QWidget* mainWindow) {
  g_window = mainWindow;
  g_windowShown = true;
}
