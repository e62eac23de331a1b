// SPDX-License-Identifier: GPL-3.0-or-later
// The header of the full-row lists. It can keep its first section in place while the
// others scroll sideways under it, as the list keeps its first column.
#pragma once

#include <QHeaderView>

class CListHeader final : public QHeaderView {
  Q_OBJECT

 public:
  explicit CListHeader(QWidget* parent = nullptr);

  void SetFrozenFirst(bool frozen);
  // The first section is drawn over the scrolled ones: frozen and scrolled sideways.
  bool FirstSectionFloats() const;
  // Whether `x` (viewport coordinates) lies on the floating first section.
  bool OnFloatingFirst(int x) const;
  // Measured again only when the font or a section's title changes: a list counted
  // again resets its model, and Qt would measure every title anew.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool m_frozen = false;
  bool m_pressedFirst = false;  // a press on the floating first section, not yet released
  mutable QString m_hintKey;
  mutable QSize m_hint;
};
