// SPDX-License-Identifier: GPL-3.0-or-later
// A grey frame of the round results dialog. It has no text of its own: the dialog hands
// it a value, which it draws in the display font on the button-face colour, 3 px in from
// the left edge and vertically centred, on one line.
#pragma once

#include <QString>
#include <QWidget>

class MatchValueBox : public QWidget {
  Q_OBJECT

 public:
  explicit MatchValueBox(QWidget* parent);

  void SetValue(const QString& value);
  const QString& Value() const { return m_value; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_value;
};
