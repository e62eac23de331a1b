// SPDX-License-Identifier: GPL-3.0-or-later
// The help browser: its controls, its opening and its drawing.
#include "help/EasyHelpDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>

#include "help/HelpArrows.h"
#include "help/HelpPane.h"
#include "help/KeywordList.h"
#include "help/StepScrollBar.h"
#include "platform/Cp932.h"
#include "platform/DropDownList.h"
#include "platform/Platform.h"
#include "platform/UiFonts.h"
#include "settings/ProfileSettings.h"
#include "text/ShiftJis.h"

namespace {

const char kCaption[] = "簡易ヘルプ V1.04";
const char kNotFound[] = "ファイル:%1に\n検索キーワード:%2が\n見つかりません。";
const std::array<const char*, 3> kListNames = {"k1List", "k2List", "k3List"};
const std::array<const char*, 3> kFieldNames = {"k1Field", "k2Field", "k3Field"};

// A text control at its template place, widened where its text needs more room.
void PlaceText(QWidget* widget, const QRect& rect) {
  widget->setGeometry(rect.x(), rect.y(), std::max(rect.width(), widget->sizeHint().width()),
                      rect.height());
}

QString CutCallerText(const QString& text) {
  return FromCp932(sjis::CutToBytes(ToCp932(text), CEasyHelpDlg::kMaxCallerText));
}

}  // namespace

CEasyHelpDlg::CEasyHelpDlg(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("簡易ヘルプ"));
  setFont(DialogFont());
  setMouseTracking(true);
  BuildControls();
}

QLabel* CEasyHelpDlg::AddImage(const char* name, const QRect& dialogUnits, const QPixmap& pixmap) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  label->setPixmap(pixmap);
  // A bitmap static takes the size of its bitmap.
  label->setGeometry(QRect(dialogUnits.topLeft(), kArrowSize));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

void CEasyHelpDlg::BuildControls() {
  const DialogUnits du(font());
  setFixedSize(du.Size(330, 239));

  m_textScroll = new CStepScrollBar(this);
  m_textScroll->setObjectName("textScrollBar");
  m_textScroll->setGeometry(du.Rect(315, 15, 10, 125));
  m_textScroll->setFocusPolicy(Qt::StrongFocus);
  m_textPane = new CHelpPane(this);
  m_textPane->setObjectName("textPane");
  m_textPane->setGeometry(du.Rect(0, 15, 315, 125));
  AddImage("backHolder", du.Rect(260, 145, 9, 10), ArrowPixmap(ArrowDirection::Back, true));
  AddImage("forwardHolder", du.Rect(275, 145, 9, 10), ArrowPixmap(ArrowDirection::Forward, true));
  AddImage("backOffHolder", du.Rect(290, 145, 9, 10), ArrowPixmap(ArrowDirection::Back, false));
  AddImage("forwardOffHolder", du.Rect(305, 145, 9, 10),
           ArrowPixmap(ArrowDirection::Forward, false));
  m_refPane = new CHelpPane(this);
  m_refPane->setObjectName("refPane");
  m_refPane->setGeometry(du.Rect(0, 155, 315, 65));
  m_refScroll = new CStepScrollBar(this);
  m_refScroll->setObjectName("refScrollBar");
  m_refScroll->setGeometry(du.Rect(315, 155, 10, 65));
  PlaceText(new QLabel(QString::fromUtf8("検索"), this), du.Rect(0, 0, 15, 8));
  PlaceText(new QLabel(QString::fromUtf8("参照"), this), du.Rect(0, 145, 15, 8));
  for (int k = 0; k < 3; ++k) {
    m_lists[k] = new CDropDownList(this);
    m_lists[k]->setObjectName(kListNames[k]);
    const QRect rect = du.Rect(20 + 80 * k, 0, 75, 115);
    m_lists[k]->setGeometry(rect.x(), rect.y(), rect.width(), m_lists[k]->sizeHint().height());
    m_lists[k]->setMaxVisibleItems(12);
    connect(m_lists[k], &QComboBox::currentIndexChanged, this,
            [this, k](int index) { OnSelChange(k + 1, index); });
    m_fields[k] = new CHelpPane(this);
    m_fields[k]->setObjectName(kFieldNames[k]);
    m_fields[k]->setGeometry(du.Rect(20 + 75 * k, 145, 70, 10));
  }
  m_backArrow = AddImage("backArrow", du.Rect(275, 5, 9, 10), {});
  m_fwdArrow = AddImage("forwardArrow", du.Rect(290, 5, 9, 10), {});
  m_showAtStart = new QCheckBox(QString::fromUtf8("起動時に表示(&S)"), this);
  m_showAtStart->setObjectName("showAtStart");
  PlaceText(m_showAtStart, du.Rect(0, 225, 60, 11));
  connect(m_showAtStart, &QCheckBox::clicked, this, &CEasyHelpDlg::OnShowAtStart);

  for (QScrollBar* bar : {m_textScroll, m_refScroll}) {
    bar->setRange(0, 0);
    bar->setEnabled(false);
    connect(bar, &QScrollBar::actionTriggered, this,
            [this, bar](int action) { OnScrollAction(bar, action); });
    connect(bar, &QScrollBar::sliderReleased, this,
            [this, bar] { OnScrollAction(bar, QScrollBar::SliderNoAction); });
    bar->installEventFilter(this);
  }
}

void CEasyHelpDlg::SetTitle(const QString& title) { m_title = CutCallerText(title); }

void CEasyHelpDlg::SetKeyword(const QString& keyword) {
  m_keyword = ToCp932(CutCallerText(keyword));
}

bool CEasyHelpDlg::Open() {
  {
    WaitCursor wait;
    m_measuredRows.Clear();
    if (m_doc.Load(QFile::encodeName(m_fileName).toStdString()) < 0) return false;
    if (!m_keyword.empty() && m_doc.FindTopicIndex(m_keyword) < 0) {
      const QString text = QString::fromUtf8(kNotFound).arg(m_fileName, FromCp932(m_keyword));
      Platform().ShowMessage(text.toStdString());
      return false;
    }
  }
  const QString caption = QString::fromUtf8(kCaption);
  setWindowTitle(m_title.isEmpty() ? caption : caption + " - " + m_title);
  m_paneOffsetY = m_textPane->y();
  m_backRect = m_backArrow->geometry();
  m_fwdRect = m_fwdArrow->geometry();
  m_textRect = m_textPane->TextRect();
  m_textTopic = m_doc.FindTopic(m_keyword);
  m_history.Push(m_textTopic.index);
  SetUpScrollBar(m_textScroll, m_textTopic.lineCount(), kTextRows, &m_textShown);
  m_hoverRect = QRect();
  for (int kind = 1; kind <= 3; ++kind) FillKeywordList(kind, true);
  m_showAtStart->setChecked(g_profileSettings.GetEasyHelpView() != 0);
  ClearTextPane();
  ClearRefPane();
  DrawTextPane();
  return true;
}

int CEasyHelpDlg::DoModal() { return Open() ? exec() : -1; }

void CEasyHelpDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_pointerPlaced || event->spontaneous()) return;
  m_pointerPlaced = true;
  QCursor::setPos(m_textPane->mapToGlobal(QPoint(0, 0)));
}

void CEasyHelpDlg::FillKeywordList(int kind, bool refill) {
  QComboBox* list = m_lists[kind - 1];
  std::vector<std::string>& entries = m_listEntries[kind - 1];
  const QSignalBlocker quiet(list);
  if (refill) {
    entries = KeywordListEntries(m_doc, kind);
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries) items.push_back(FromCp932(entry));
    list->clear();
    list->addItems(items);
  }
  // The selection depends on the topic alone: a scroll step need not search again.
  int& selection = m_listSelection[kind - 1];
  int& selectionTopic = m_listSelectionTopic[kind - 1];
  if (refill || selectionTopic != m_textTopic.index) {
    const std::array<const std::string*, 3> keywords = {&m_textTopic.k1, &m_textTopic.k2,
                                                        &m_textTopic.k3};
    selection = KeywordListSelection(entries, *keywords[kind - 1]);
    selectionTopic = m_textTopic.index;
  }
  list->setCurrentIndex(selection);
}

void CEasyHelpDlg::SetUpScrollBar(QScrollBar* bar, int lineCount, int rows, int* shown) {
  *shown = std::min(lineCount, rows);
  bar->setEnabled(lineCount > rows);
  bar->setRange(0, std::max(0, lineCount - rows));
  bar->setPageStep(rows);
}

void CEasyHelpDlg::ClearTextPane() {
  m_backArrow->setPixmap(ArrowPixmap(ArrowDirection::Back, false));
  m_fwdArrow->setPixmap(ArrowPixmap(ArrowDirection::Forward, false));
  m_textPane->Clear();
}

void CEasyHelpDlg::ClearRefPane() { m_refPane->Clear(); }

void CEasyHelpDlg::DrawTextPane(int movedLines) {
  for (int kind = 1; kind <= 3; ++kind) FillKeywordList(kind, false);
  if (m_history.CanGoBack()) m_backArrow->setPixmap(ArrowPixmap(ArrowDirection::Back, true));
  if (m_history.CanGoForward()) {
    m_fwdArrow->setPixmap(ArrowPixmap(ArrowDirection::Forward, true));
  }
  const QFontMetrics metrics(m_textPane->font());
  m_measuredRows.Use(m_textTopic.index, m_keyword, m_textPane->font(), m_textTopic.lineCount());
  const int top = m_history.Top();
  std::vector<PaneRow> rows;
  for (int r = 0; r < m_textShown; ++r) {
    const std::string& line = m_textTopic.lines[top + r];
    rows.push_back(m_measuredRows.At(top + r, m_textRect.top() + CHelpPane::kLineHeight * r, [&] {
      return MeasureRow(line, m_doc.FindLinks(m_keyword, line), metrics, m_textRect.left());
    }));
  }
  m_textPane->ScrollRows(std::move(rows), movedLines);
  // A disabled bar takes no focus; the list would keep it and its arrow keys would
  // open the next topics, so the keys go to the pane, where they do nothing.
  if (m_textScroll->isEnabled()) {
    m_textScroll->setFocus();
  } else {
    m_textPane->setFocus();
  }
}

void CEasyHelpDlg::ShowReference() {
  ClearRefPane();
  m_refKeyword = m_hoverWord;
  m_refTopic = m_doc.FindTopic(m_refKeyword);
  SetUpScrollBar(m_refScroll, m_refTopic.lineCount(), kRefRows, &m_refShown);
  m_refScroll->setSliderPosition(m_refTop);
  std::vector<PaneRow> rows;
  for (int r = 0; r < m_refShown; ++r)
    rows.push_back({FromCp932(m_refTopic.lines[m_refTop + r]), {}});
  m_refPane->SetRows(std::move(rows));
  DrawKeywordField(1, m_refTopic.k1, false);
  DrawKeywordField(2, m_refTopic.k2, false);
  DrawKeywordField(3, m_refTopic.k3, false);
}

void CEasyHelpDlg::DrawKeywordField(int kind, const std::string& text, bool clearOnly) {
  CHelpPane* field = m_fields[kind - 1];
  if (clearOnly) {
    field->Clear();
    return;
  }
  field->SetRows({{FromCp932(text.empty() ? std::string(kNoKeyword) : text), {}}});
}
