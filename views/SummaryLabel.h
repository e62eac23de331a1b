// SPDX-License-Identifier: GPL-3.0-or-later
// A few lines of plain text under a list, which the mouse can select. Its size comes from
// the font's metrics, measured once per text: Qt's own label lays a selectable text out
// six times over to find its size, and the summaries change at every as-of change.
#pragma once

#include <QLabel>

class CSummaryLabel : public QLabel {
 public:
  explicit CSummaryLabel(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  mutable QString m_measuredText;
  mutable QSize m_textSize;
};
