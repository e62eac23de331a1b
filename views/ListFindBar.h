// SPDX-License-Identifier: GPL-3.0-or-later
// The find bar of a list view: a line for the words, "見つかりません" when no row holds
// them, F3 / Shift+F3 (and Enter / Shift+Enter) for the next and previous row, Esc to
// close. The list view does the finding.
#pragma once

#include <QWidget>

#include "views/RowFind.h"

class QLabel;
class QLineEdit;

class CListFindBar final : public QWidget {
  Q_OBJECT

 public:
  explicit CListFindBar(QWidget* parent);

  QString Text() const;
  // Shows the bar with the focus in its line, its text selected.
  void Open();
  void SetNotFound(bool notFound);

 signals:
  // The words changed (`fromCurrent`: the current row may match again) or F3 asked for
  // the next or previous row.
  void findRequested(const QString& text, FindDirection direction, bool fromCurrent);
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* m_text;
  QLabel* m_status;
};
