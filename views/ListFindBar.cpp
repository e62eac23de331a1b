// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/UiFonts.h"

// Builds a one-line bar with a text field, a status label and a close button, and turns typing and
// keys into signals; it searches nothing itself. Typing, or a key caught by the event filter on
// the field, emits findRequested, and whoever handles that reports back through SetNotFound.
// Closing by button or Esc hides the bar before closed goes out, so a listener can move the focus
// elsewhere at once.
CListFindBar::CListFindBar(QWidget* parent)
    : QWidget(parent), m_text(new QLineEdit(this)), m_status(new QLabel(this)) {
  setObjectName("findBar");
  setFont(DialogFont());
  m_text->setObjectName("findText");
  m_status->setObjectName("findStatus");
  auto* label = new QLabel(QString::fromUtf8("検索(&F):"), this);
  label->setBuddy(m_text);
  auto* close = new QToolButton(this);
  close->setObjectName("findClose");
  close->setText(QString::fromUtf8("×"));
  close->setToolTip(QString::fromUtf8("検索を閉じる (Esc)"));
  close->setAutoRaise(true);
  m_text->setMaximumWidth(DialogUnits().X(120));
  m_text->setToolTip(QString::fromUtf8("次を検索 F3 / 前を検索 Shift+F3"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(label);
  layout->addWidget(m_text, 1);
  layout->addWidget(m_status);
  layout->addStretch();
  layout->addWidget(close);
  // textEdited fires for the user's typing, not for setText. The search starts at the current row,
  // so a row that still matches the longer text stays chosen.
  connect(m_text, &QLineEdit::textEdited, this,
          [this](const QString& text) { emit findRequested(text, FindDirection::kForward, true); });
  connect(close, &QToolButton::clicked, this, [this] {
    hide();
    emit closed();
  });
  m_text->installEventFilter(this);
}

QString CListFindBar::Text() const { return m_text->text(); }

void CListFindBar::Open() {
  show();
  m_text->setFocus();
  m_text->selectAll();
}

void CListFindBar::SetNotFound(bool notFound) {
  m_status->setText(notFound ? QString::fromUtf8("見つかりません") : QString());
}

// Sees the field's keys before the field does. Returning true consumes a key; the rest reach the
// field as usual.
bool CListFindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_text || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool back = key->modifiers() & Qt::ShiftModifier;
  switch (key->key()) {
    case Qt::Key_F3:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit findRequested(Text(), back ? FindDirection::kBackward : FindDirection::kForward, false);
      return true;
    case Qt::Key_Escape:
      hide();
      emit closed();
      return true;
    default:
      return QWidget::eventFilter(watched, event);
  }
}
