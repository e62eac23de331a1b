// SPDX-License-Identifier: GPL-3.0-or-later
// ﾌｧｲﾙ → 記録の更新 and 記録ファイルの取り込み: the season being played updated from the
// public record (a progress box with a cancel button while it is fetched) or from
// files the user downloaded; every open window of the season is then computed again
// and a box says what changed, or why nothing did. A child of the main frame.
#pragma once

#include <QObject>
#include <QPointer>

#include "update/RecordUpdater.h"

class CKelvoraApp;
class CMainFrame;
class QProgressDialog;

class CUpdateCommands final : public QObject {
  Q_OBJECT

 public:
  CUpdateCommands(CKelvoraApp& app, CMainFrame& frame);

  // The one of `frame`, or nullptr.
  static CUpdateCommands* Of(const CMainFrame& frame);

  void OnUpdateRecords();
  void OnImportRecords();
  // The update under way (for its progress box and the tests), or nullptr.
  CRecordUpdater* Running() const { return m_updater; }

 signals:
  // After an update or an import ended, its outcome shown: whether it succeeded.
  void updateEnded(bool ok);

 private:
  UpdatePlaces Places() const;
  void OnFetchEnded();
  void Conclude(const UpdateOutcome& outcome);

  CKelvoraApp& m_app;
  CMainFrame& m_frame;
  QPointer<CRecordUpdater> m_updater;
  QPointer<QProgressDialog> m_progress;
};
