// SPDX-License-Identifier: GPL-3.0-or-later
// A started program in a temporary base folder, with recording stand-ins for the
// season store, the help browser and the round results dialog.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "settings/ProfileSettings.h"
#include "shell/KelvoraApp.h"
#include "shell/MainFrame.h"
#include "shell/SharedObjects.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedUi.h"

// Gives each test a fresh temporary folder as current directory, starts the program in it and
// takes it down afterwards. A test writes kelvora.INI first, then calls Start, and uses the frame
// helpers after that, because they reach the window through m_app. The store, help and results
// callbacks append to shared lists, so a test can check what the program asked for and in which
// order.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    g_statusMessage.clear();
  }
  void TearDown() override {
    if (m_app && m_app->MainFrame()) m_app->MainFrame()->close();
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaves the folder before m_dir's destructor removes it, since some systems refuse to delete
    // the current directory.
    QDir::setCurrent(m_previousDir);
  }

  // The settings file the program will use, written before the start.
  void WriteSettings(const QByteArray& text) {
    QFile file(m_dir.filePath("kelvora.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray ReadSettings() const {
    QFile file(m_dir.filePath("kelvora.INI"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  ShellServices RecordingServices() {
    ShellServices services;
    services.createStore = [this](CMessageWnd* reporter,
                                  const std::string& baseDir) -> CSeasonData* {
      events << "store:" + QString::fromStdString(baseDir);
      // The hook runs before the store exists, so it sees the frame as it stands just before the
      // data load.
      if (onStoreCreated) onStoreCreated();
      return CreateSeasonStore(reporter, baseDir);  // no Data folder: every file reported
    };
    services.runHelp = [this](QWidget*, const QString& path, const QString& keyword) {
      events << "help:" + keyword;
      helpPaths << path;
      statusDuringDialog << Frame()->StatusText();
    };
    services.runMatchResults = [this](QWidget*) { events << "results"; };
    return services;
  }

  // Starts the program; false if InitInstance failed.
  bool Start() {
    // m_app is set before InitInstance runs, because the callbacks call Frame() during the start.
    m_app = std::make_unique<CKelvoraApp>(RecordingServices(), "kelvora");
    return m_app->InitInstance();
  }

  CMainFrame* Frame() const { return m_app->MainFrame(); }
  QList<QMdiSubWindow*> Children() const {
    QList<QMdiSubWindow*> visible;
    for (QMdiSubWindow* w : Frame()->MdiArea()->subWindowList()) {
      // isHidden() is true for a window hidden itself, not for one whose parent is hidden, so open
      // children still count while the frame is invisible.
      if (!w->isHidden()) visible << w;
    }
    return visible;
  }
  QStringList ChildTitles() const {
    QStringList titles;
    for (QMdiSubWindow* w : Children()) titles << w->windowTitle();
    return titles;
  }
  void Trigger(int commandId) { Frame()->Action(commandId)->trigger(); }

  // Lets the event loop run (and become idle) for a moment.
  static void Idle(int ms = 20) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Declared first and so destroyed last: the folder outlives m_platform, m_ui and m_app.
  QTemporaryDir m_dir;
  QString m_previousDir;
  RecordingPlatform m_platform;
  ScriptedUi m_ui;
  std::unique_ptr<CKelvoraApp> m_app;
  QStringList events;
  QStringList helpPaths;
  QStringList statusDuringDialog;
  std::function<void()> onStoreCreated;
};
