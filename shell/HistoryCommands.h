// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-season items of 記録館 (クラブ史, 対戦成績, J1-J3通算成績, リーグ記録) after the
// season's own, and what a row of those windows opens: a league match in its season's
// round results dialog, a season's table or a club's history. A child of the main frame.
#pragma once

#include <QObject>

class CKelvoraApp;
class CKelvoraDoc;
class CMainFrame;
class QWidget;
struct HistoryLink;

class CHistoryCommands final : public QObject {
  Q_OBJECT

 public:
  CHistoryCommands(CKelvoraApp& app, CMainFrame& frame);
  ~CHistoryCommands() override;

  // A new window titled `utf8Title` (one of views/HistoryTitles.h).
  CKelvoraDoc* Open(const std::string& utf8Title);

 private:
  void OpenLink(QWidget* view, const HistoryLink& link);

  CKelvoraApp& m_app;
  CMainFrame& m_frame;
};
