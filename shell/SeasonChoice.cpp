// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SeasonChoice.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>

#include "season/SeasonCatalog.h"

namespace {
// Builds a menu and a combo box from one season catalogue, so both offer the same seasons in the
// same order. Each entry carries its season's stem as data, and a pick in either control turns
// that stem back into a key and emits seasonChosen. A pick does not mark the other control: that
// happens only when Show is called with the season.
QString SeasonName(const SeasonDescription& season) {
  return QString::fromStdString(season.Label()) + QString::fromUtf8("年");
}

// An item names its season by the stem of its files ("2026-27").
QString StemOf(const SeasonKey& key) { return QString::fromStdString(key.Stem()); }

// Data that does not parse as a stem yields kDefaultSeasonKey, so a key comes back in either case.
SeasonKey KeyOf(const QVariant& data) {
  return ParseSeasonStem(data.toString().toStdString()).value_or(kDefaultSeasonKey);
}
}  // namespace

CSeasonChoice::CSeasonChoice(QWidget* owner)
    : QObject(owner),
      m_menu(new QMenu(QString::fromUtf8("年度(&Y)"), owner)),
      m_items(new QActionGroup(this)),
      m_box(new QComboBox(owner)) {
  m_menu->setObjectName("seasonMenu");
  m_box->setObjectName("seasonBox");
  m_box->setFocusPolicy(Qt::NoFocus);  // the toolbar never takes the keys of the windows
  Fill(SeasonCatalog());
  m_box->setToolTip(QString::fromUtf8("年度"));
  connect(m_items, &QActionGroup::triggered, this,
          [this](QAction* item) { emit seasonChosen(KeyOf(item->data())); });
  // activated reports the user's picks only, so filling the box or setting its index in code emits
  // no seasonChosen.
  connect(m_box, &QComboBox::activated, this,
          [this](int index) { emit seasonChosen(KeyOf(m_box->itemData(index))); });
}

void CSeasonChoice::Fill(const SeasonCatalog& seasons) {
  m_menu->clear();
  // The items are children of the decade submenus, so clearing the top menu leaves them alive;
  // deleting them also takes them out of the group.
  for (QAction* item : m_items->actions()) delete item;
  // clear() drops only the submenus' entries. The QMenu objects stay children of m_menu and would
  // pile up with each refill.
  for (QMenu* decade : m_menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete decade;
  m_box->clear();
  QMenu* decade = nullptr;
  int decadeYear = -1;
  for (const SeasonDescription& season : seasons.Seasons()) {
    const int year = season.key.year;
    // A submenu starts when the decade differs from the previous season's: 1999 / 10 = 199 gives
    // 1990年代, 2000 / 10 = 200 gives 2000年代. Seasons must come in year order, or a decade would get
    // two submenus.
    if (!decade || year / 10 != decadeYear) {
      decadeYear = year / 10;
      decade = m_menu->addMenu(QString::fromUtf8("%1年代").arg(decadeYear * 10));
      decade->setObjectName(QString("seasonDecade%1").arg(decadeYear * 10));
    }
    QAction* item = decade->addAction(SeasonName(season));
    item->setObjectName(QString("season%1").arg(QString::fromStdString(season.key.Stem())));
    item->setCheckable(true);
    item->setData(StemOf(season.key));
    item->setStatusTip(SeasonName(season) + QString::fromUtf8("のデータを表示します。"));
    m_items->addAction(item);
    m_box->addItem(SeasonName(season), StemOf(season.key));
  }
}

void CSeasonChoice::Show(const SeasonKey& season) {
  const QSignalBlocker blockBox(m_box);
  // A season that is not listed gives index -1, which leaves the box with nothing selected.
  m_box->setCurrentIndex(m_box->findData(StemOf(season)));
  // setChecked does not fire triggered, so the group's connection stays silent here.
  for (QAction* item : m_items->actions()) item->setChecked(KeyOf(item->data()) == season);
}
