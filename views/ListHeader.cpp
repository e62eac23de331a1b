// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListHeader.h"

#include <QMouseEvent>
#include <QPainter>

// Draws a horizontal header whose first section can stay at the left edge while the others scroll
// beneath it. The floating state is worked out from the frozen flag and the scroll offset whenever
// it is needed, and painting and mouse handling both ask for it. A press on the floating section
// is kept from Qt, remembered in m_pressedFirst and settled at the release.
CListHeader::CListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void CListHeader::SetFrozenFirst(bool frozen) {
  m_frozen = frozen;
  viewport()->update();
}

bool CListHeader::FirstSectionFloats() const { return m_frozen && count() > 0 && offset() > 0; }

bool CListHeader::OnFloatingFirst(int x) const {
  return FirstSectionFloats() && x >= 0 && x < sectionSize(0);
}

QSize CListHeader::sizeHint() const {
  QString key = font().key();
  for (int section = 0; section < count(); ++section) {
    // The mark records whether the section is hidden and also parts neighbouring titles, so "ab",
    // "c" and "a", "bc" give different keys.
    key += QChar(isSectionHidden(section) ? u'\x1' : u'\x2');
    key += model() ? model()->headerData(section, orientation()).toString() : QString();
  }
  if (key != m_hintKey || !m_hint.isValid()) {
    m_hint = QHeaderView::sizeHint();
    m_hintKey = key;
  }
  return m_hint;
}

void CListHeader::paintEvent(QPaintEvent* event) {
  QHeaderView::paintEvent(event);
  if (!FirstSectionFloats()) return;
  QPainter painter(viewport());
  paintSection(&painter, QRect(0, 0, sectionSize(0), viewport()->height()), 0);
}

// On the floating section a click sorts by the first column; no resize handle there.
void CListHeader::mousePressEvent(QMouseEvent* event) {
  m_pressedFirst = OnFloatingFirst(event->position().toPoint().x());
  if (!m_pressedFirst) QHeaderView::mousePressEvent(event);
}

void CListHeader::mouseMoveEvent(QMouseEvent* event) {
  if (m_pressedFirst || OnFloatingFirst(event->position().toPoint().x())) {
    // Qt would show the resize cursor for a section edge hidden beneath the floating one.
    unsetCursor();
    return;
  }
  QHeaderView::mouseMoveEvent(event);
}

void CListHeader::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_pressedFirst) {
    QHeaderView::mouseReleaseEvent(event);
    return;
  }
  m_pressedFirst = false;
  // A release away from the floating section drops the click.
  if (OnFloatingFirst(event->position().toPoint().x())) emit sectionClicked(0);
}

void CListHeader::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!OnFloatingFirst(event->position().toPoint().x())) QHeaderView::mouseDoubleClickEvent(event);
}
