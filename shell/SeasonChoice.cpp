// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SeasonChoice.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>

#include "season/Seasons.h"

namespace {
QString SeasonName(int year) { return QString::fromUtf8("%1年").arg(year); }
}  // namespace

CSeasonChoice::CSeasonChoice(QWidget* owner)
    : QObject(owner),
      m_menu(new QMenu(QString::fromUtf8("年度(&Y)"), owner)),
      m_items(new QActionGroup(this)),
      m_box(new QComboBox(owner)) {
  m_menu->setObjectName("seasonMenu");
  m_box->setObjectName("seasonBox");
  m_box->setFocusPolicy(Qt::NoFocus);  // the toolbar never takes the keys of the windows
  for (const SeasonShape& season : KnownSeasons()) {
    QAction* item = m_menu->addAction(SeasonName(season.year));
    item->setObjectName(QString("season%1").arg(season.year));
    item->setCheckable(true);
    item->setData(season.year);
    item->setStatusTip(QString::fromUtf8("%1年のデータを表示します。").arg(season.year));
    m_items->addAction(item);
    m_box->addItem(SeasonName(season.year), season.year);
  }
  m_box->setToolTip(QString::fromUtf8("年度"));
  connect(m_items, &QActionGroup::triggered, this,
          [this](QAction* item) { emit seasonChosen(item->data().toInt()); });
  connect(m_box, &QComboBox::activated, this,
          [this](int index) { emit seasonChosen(m_box->itemData(index).toInt()); });
}

void CSeasonChoice::Show(int year) {
  const QSignalBlocker blockBox(m_box);
  m_box->setCurrentIndex(m_box->findData(year));
  for (QAction* item : m_items->actions()) item->setChecked(item->data().toInt() == year);
}
