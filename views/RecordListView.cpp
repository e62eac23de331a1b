// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RecordListView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "platform/Platform.h"
#include "platform/UiFonts.h"
#include "season/FormTable.h"
#include "season/SeasonLibrary.h"
#include "views/SeasonTables.h"
#include "views/ViewTitles.h"

// Shows the record table that a view key names, with a caption note on the day it counts to. Fill
// keeps the key and title so that SetFormLength can run it again with another match count. The
// spin box exists only once a form table has been shown, and its changes come back through
// SetFormLength.
CRecordListView::CRecordListView(const CSeasonData* season, IViewDocument* doc, QWidget* parent)
    : CListViewEx(doc, parent), m_season(season), m_formLength(kDefaultFormLength) {
  setObjectName("recordListView");
}

void CRecordListView::Fill(const ViewKey& key, const QString& dataTitle) {
  WaitCursor wait;
  m_key = key;
  m_title = dataTitle;
  m_season = SeasonStoreFor(key.season, m_season);
  const SeasonViewTitle view = ViewOfKey(key);
  if (view.kind != SeasonViewKind::kForm) {
    SetTable(MakeTableForKey(key, m_season));
  } else {
    // MakeTableForKey would use the default length, so the form table is made here with the chosen
    // one.
    SetTable(MakeFormTable(m_season, view.comp, m_formLength));
    ShowFormLengthChoice();
  }
  SetCaptionMark(RecordNoteOf(key, m_season));
}

void CRecordListView::SetFormLength(int matches) {
  if (!IsFormLength(matches) || matches == m_formLength) return;
  m_formLength = matches;
  if (m_formChoice) {
    // Without the blocker setValue would emit valueChanged back into this method.
    const QSignalBlocker quiet(m_formChoice);
    m_formChoice->setValue(matches);
  }
  Fill(m_key, m_title);
}

void CRecordListView::ShowFormLengthChoice() {
  if (m_formChoice) return;
  auto* bar = new QWidget(this);
  bar->setObjectName("formLengthBar");
  bar->setFont(DialogFont());
  m_formChoice = new QSpinBox(bar);
  m_formChoice->setObjectName("formLength");
  m_formChoice->setRange(kShortestForm, kLongestForm);
  // Set before the connect below, so that the first value starts no second Fill.
  m_formChoice->setValue(m_formLength);
  m_formChoice->setSuffix(QString::fromUtf8(" 試合"));
  auto* label = new QLabel(QString::fromUtf8("直近(&N):"), bar);
  label->setBuddy(m_formChoice);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(label);
  layout->addWidget(m_formChoice);
  layout->addStretch();
  connect(m_formChoice, &QSpinBox::valueChanged, this, &CRecordListView::SetFormLength);
  PlaceAbove(bar);
}
