// SPDX-License-Identifier: GPL-3.0-or-later
// The help browser's events: links, the keyword lists, back and forward, scrolling,
// keys and the show-at-start check box.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "help/EasyHelpDlg.h"
#include "help/HelpPane.h"
#include "platform/Platform.h"
#include "settings/ProfileSettings.h"

namespace {

constexpr int kWheelNotch = 120;

ScrollCode ToScrollCode(const QScrollBar* bar, int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
      return ScrollCode::LineDown;
    case QAbstractSlider::SliderNoAction:  // the thumb was let go
      return bar->isSliderDown() ? ScrollCode::Other : ScrollCode::ThumbPosition;
    default:
      return ScrollCode::Other;
  }
}

}  // namespace

void CEasyHelpDlg::GoToTopic(GoMode mode, std::string keyword) {
  ClearTextPane();
  ClearRefPane();
  m_keyword = std::move(keyword);
  m_textTopic = m_doc.FindTopic(m_keyword);
  if (mode == kBack) {
    m_history.Back();
  } else if (mode == kForward) {
    m_history.Forward(m_textTopic.index);
  } else {
    m_history.Push(m_textTopic.index);
  }
  for (int kind = 1; kind <= 3; ++kind) DrawKeywordField(kind, {}, true);
  SetUpScrollBar(m_textScroll, m_textTopic.lineCount(), kTextRows, &m_textShown);
  // A place found again through its first keyword may be a shorter topic now.
  m_history.SetTop(ClampTop(m_history.Top(), m_textShown, m_textTopic.lineCount()).top);
  m_textScroll->setSliderPosition(m_history.Top());
  m_hoverRect = QRect();
  DrawTextPane();
}

bool CEasyHelpDlg::HitTestLink(HitAction action, const QPoint& panePoint) {
  if (!m_textRect.contains(panePoint)) return false;
  const std::vector<PaneRow>& rows = m_textPane->Rows();
  for (const PaneRow& row : rows) {
    for (const PaneLink& link : row.links) {
      if (!link.rect.contains(panePoint)) continue;
      if (action == kPreview) {
        m_hoverRect = link.rect;
        m_hoverWord = link.word;
        ShowReference();
      } else {
        GoToTopic(kNewPlace, link.word);
      }
      return true;
    }
  }
  return false;
}

void CEasyHelpDlg::mouseMoveEvent(QMouseEvent* event) {
  m_refTop = 0;
  const QPoint panePoint = event->position().toPoint() - QPoint(0, m_paneOffsetY);
  if (!m_hoverRect.contains(panePoint)) HitTestLink(kPreview, panePoint);
  QDialog::mouseMoveEvent(event);
}

void CEasyHelpDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_refTop = 0;
    const QPoint point = event->position().toPoint();
    if (m_fwdRect.contains(point) && m_history.CanGoForward()) {
      GoToTopic(kForward, m_doc.GetTopicK1(m_history.ForwardTopic()));
    } else if (m_backRect.contains(point) && m_history.CanGoBack()) {
      GoToTopic(kBack, m_doc.GetTopicK1(m_history.BackTopic()));
    } else if (!HitTestLink(kFollow, point - QPoint(0, m_paneOffsetY))) {
      Platform().Beep();
    }
  }
  QDialog::mousePressEvent(event);
}

void CEasyHelpDlg::OnSelChange(int kind, int index) {
  const int count = m_lists[kind - 1]->count();
  if (index < 0 || index >= count - 1) {
    Platform().Beep();
    return;
  }
  GoToTopic(kNewPlace, m_doc.GetSorted(kind, index));
}

void CEasyHelpDlg::OnScrollAction(QScrollBar* bar, int action) {
  const ScrollCode code = ToScrollCode(bar, action);
  // While the thumb is dragged nothing moves; the thumb follows the pointer.
  const bool tracking = action == QAbstractSlider::SliderMove && bar->isSliderDown();
  if (bar == m_textScroll) {
    OnTextScroll(code);
    if (!tracking) bar->setSliderPosition(m_history.Top());
  } else {
    OnRefScroll(code);
    if (!tracking) bar->setSliderPosition(m_refTop);
  }
}

void CEasyHelpDlg::OnTextScroll(ScrollCode code) {
  const PaneScroll step = ScrollPane(code, m_history.Top(), m_textScroll->sliderPosition(),
                                     m_textShown, m_textTopic.lineCount());
  if (step.beep) Platform().Beep();
  const int moved = step.top - m_history.Top();
  m_history.SetTop(step.top);
  DrawTextPane(moved);
  m_hoverRect = QRect();
}

void CEasyHelpDlg::OnRefScroll(ScrollCode code) {
  const PaneScroll step =
      ScrollPane(code, m_refTop, m_refScroll->sliderPosition(), m_refShown, m_refTopic.lineCount());
  if (step.beep) Platform().Beep();
  m_refTop = step.top;
  ShowReference();
  m_hoverRect = QRect();
}

// A wheel notch over a pane or its scroll bar is one line step.
void CEasyHelpDlg::WheelScroll(QScrollBar* bar, int delta) {
  m_wheelRest += delta;
  const int action =
      m_wheelRest < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
  for (int steps = std::abs(m_wheelRest) / kWheelNotch; steps > 0; --steps) {
    OnScrollAction(bar, action);
  }
  m_wheelRest %= kWheelNotch;
}

void CEasyHelpDlg::wheelEvent(QWheelEvent* event) {
  QScrollBar* bar = event->position().y() >= m_refPane->y() ? m_refScroll : m_textScroll;
  if (bar->isEnabled()) WheelScroll(bar, event->angleDelta().y());
  event->accept();
}

bool CEasyHelpDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QDialog::eventFilter(watched, event);
  WheelScroll(static_cast<QScrollBar*>(watched),
              static_cast<QWheelEvent*>(event)->angleDelta().y());
  return true;
}

void CEasyHelpDlg::keyPressEvent(QKeyEvent* event) {
  // Keys that no control took. Esc closes the dialog; so does Enter, as there is
  // no button to take it.
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    accept();
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  if (key != Qt::Key_Escape && (focus == nullptr || focus == this)) {
    Platform().ShowMessage("OnKeyDown");
  }
  QDialog::keyPressEvent(event);
}

void CEasyHelpDlg::OnShowAtStart() {
  const int value = g_profileSettings.GetEasyHelpView() ^ 1;
  m_showAtStart->setChecked(value != 0);
  g_profileSettings.SetEasyHelpView(value);
}
