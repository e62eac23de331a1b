// SPDX-License-Identifier: GPL-3.0-or-later
// The 記録館 commands and what the season records bring to the main window: the
// record windows, the as-of date (the toolbar control and 表示 → 基準日), which has
// every open data view computed again, and double-clicks on list cells that open a
// club's season or the round results dialog. A child of the main frame.
#pragma once

#include <QObject>
#include <optional>

#include "season/AsOfDate.h"

class CAsOfEdit;
class CKelvoraApp;
class CKelvoraDoc;
class CMainFrame;
class QWidget;
struct CellLinks;

class CRecordCommands final : public QObject {
  Q_OBJECT

 public:
  CRecordCommands(CKelvoraApp& app, CMainFrame& frame);
  ~CRecordCommands() override;

  // Sets the as-of date of the store and of both controls, and computes every open
  // data view again.
  void ApplyAsOf(const std::optional<MonthDay>& asOf);
  std::optional<MonthDay> AsOf() const { return m_asOf; }
  // A new 2001クラブ別成績 window on `club` (Shift-JIS).
  CKelvoraDoc* OpenClubSeason(const std::string& club);

 private:
  void OpenLinks(QWidget* view, const CellLinks& links);
  void AskAsOf();

  CKelvoraApp& m_app;
  CMainFrame& m_frame;
  CAsOfEdit* m_asOfEdit;
  std::optional<MonthDay> m_asOf;
};
