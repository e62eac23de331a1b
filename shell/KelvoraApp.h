// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the start-up sequence, the document templates (129 text
// before the main window exists, the data templates 130 to 135 and 140 after it is
// shown), the idle hook that refreshes the status bar, and the About command.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "shell/ShellServices.h"

class CDocTemplate;
class CMainFrame;

class CKelvoraApp : public QObject {
  Q_OBJECT

 public:
  explicit CKelvoraApp(ShellServices services = DefaultShellServices(),
                       QString executableBaseName = QString());
  ~CKelvoraApp() override;

  // False ends the program at once.
  bool InitInstance();

  CMainFrame* MainFrame() const { return m_mainFrame.get(); }
  // nullptr while the template is not registered.
  CDocTemplate* Template(int resourceId) const;
  std::vector<CDocTemplate*> Templates() const;
  void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
  const ShellServices& Services() const { return m_services; }

  void OnAppAbout();

 signals:
  // The main window has been shown; the start-up help browser comes next.
  void mainFrameShown(CMainFrame* frame);

 private:
  void OnIdle();

  ShellServices m_services;
  QString m_executableBaseName;
  // Declared first so that they outlive the main frame and its child windows.
  std::vector<std::unique_ptr<CDocTemplate>> m_templates;
  std::unique_ptr<CMainFrame> m_mainFrame;
};
