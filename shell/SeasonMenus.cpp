// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SeasonMenus.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

namespace {

// A menu's items, each group after a separator from the one before.
struct MenuGroups {
  QMenu* menu = nullptr;
  QList<QList<QAction*>> groups;
  int lastGroup = -1;

  // Opens a new group when the number differs from the previous item's: 1, 1, 2 makes two groups,
  // but 1, 2, 1 makes three, so items of one group must arrive together.
  void Add(int group, QAction* item) {
    if (groups.isEmpty() || group != lastGroup) groups.append(QList<QAction*>());
    groups.back().append(item);
    lastGroup = group;
  }
};

// The fans' kinds share the data menu. A nullptr tells AddSeasonItems to leave the view out.
QMenu* TargetOf(const SeasonMenuTargets& menus, ViewMenu menu) {
  switch (menu) {
    case ViewMenu::kData:
    case ViewMenu::kFans:
      return menus.data;
    case ViewMenu::kRecords:
      return menus.records;
    case ViewMenu::kCharts:
      return menus.charts;
    case ViewMenu::kToto:
      break;  // TOTO館 is 2001's alone
  }
  return nullptr;
}

// Recorded in `made` so that RemoveSeasonItems deletes it; the owner is merely its parent until
// then.
QAction* Separator(QObject* owner, SeasonMenuItems& items) {
  auto* separator = new QAction(owner);
  separator->setSeparator(true);
  items.made << separator;
  return separator;
}

}  // namespace

// Walks the table of kinds in order and, within a kind, the scopes this season has, so the keys of
// one kind are adjacent. AddSeasonItems depends on that to make one submenu per fans' kind.
std::vector<ViewKey> SeasonMenuKeys(const SeasonDescription& season) {
  std::vector<ViewKey> keys;
  for (const ViewKindRow& row : kViewKinds) {
    if (row.menu == ViewMenu::kToto) continue;
    for (int scope : ScopesOf(season, row.scopes)) keys.push_back({season.key, row.kind, scope});
  }
  return keys;
}

// Works in two passes: the first sorts the items into groups for each menu, the second inserts
// each menu's groups with separators between them. Actions from itemFor are not put into `made`,
// so they outlive RemoveSeasonItems and stay their owner's concern.
SeasonMenuItems AddSeasonItems(const SeasonDescription& season, const SeasonMenuTargets& menus,
                               const SeasonItemFor& itemFor) {
  SeasonMenuItems items;
  MenuGroups groups[3];
  groups[0].menu = menus.data;
  groups[1].menu = menus.records;
  groups[2].menu = menus.charts;
  const ViewKindRow* lastRow = nullptr;
  QMenu* submenu = nullptr;
  for (const ViewKey& key : SeasonMenuKeys(season)) {
    const ViewKindRow& row = *FindViewKind(key.kind);
    QMenu* target = TargetOf(menus, row.menu);
    if (!target) continue;
    // The search cannot fail, since a target that is not null is one of the three menus put into
    // `groups` above.
    MenuGroups& menu = *std::find_if(std::begin(groups), std::end(groups),
                                     [target](const MenuGroups& g) { return g.menu == target; });
    // A new kind drops the submenu of the one before, so a plain kind following a fans' kind goes
    // back to the menu itself.
    if (&row != lastRow) {
      lastRow = &row;
      submenu = nullptr;
      if (row.menu == ViewMenu::kFans) {
        submenu = new QMenu(QString::fromUtf8(row.part.data(), row.part.size()), target);
        submenu->setFont(target->font());
        items.made << submenu;
        menu.Add(row.group, submenu->menuAction());
      }
    }
    QAction* item = itemFor(key);
    // itemFor may return nullptr for a view, which then gets no entry.
    if (!item) continue;
    if (submenu) {
      submenu->addAction(item);
    } else {
      menu.Add(row.group, item);
    }
  }
  for (const MenuGroups& menu : groups) {
    if (menu.groups.isEmpty()) continue;
    // The first action already in the menu, or nullptr for an empty menu, in which case
    // insertActions appends.
    QAction* before = menu.menu->actions().value(0, nullptr);
    QList<QAction*> shown;
    for (const QList<QAction*>& group : menu.groups) {
      if (!shown.isEmpty()) shown << Separator(menu.menu, items);
      shown << group;
    }
    // Divides the season's items from those already there; an empty menu gets no trailing
    // separator.
    if (before) shown << Separator(menu.menu, items);
    menu.menu->insertActions(before, shown);
    items.shown << shown;
  }
  return items;
}

// `shown` does not say which menu holds an action, so each is removed from all three; removing one
// from a menu that lacks it does nothing.
void RemoveSeasonItems(SeasonMenuItems& items, const SeasonMenuTargets& menus) {
  for (QMenu* menu : {menus.data, menus.records, menus.charts}) {
    for (QAction* item : std::as_const(items.shown)) menu->removeAction(item);
  }
  // Deleting a submenu leaves the actions added to it alive, as addAction does not take ownership
  // of an existing action.
  qDeleteAll(items.made);
  // The emptied lists keep a second call from deleting the same objects again.
  items = {};
}

QAction* MakeSeasonItem(const SeasonDescription& season, const ViewKey& key, QObject* owner) {
  auto* item = new QAction(owner);
  item->setObjectName(QString("command%1").arg(SeasonCommand(*FindViewKind(key.kind), key.scope)));
  ShowSeasonItemTexts(season, key, item);
  return item;
}

void ShowSeasonItemTexts(const SeasonDescription& season, const ViewKey& key, QAction* item) {
  const QString text = QString::fromStdString(ViewKeyTitle(season, key));
  item->setText(text);
  item->setStatusTip(text + QString::fromUtf8("を表示します。"));
  item->setToolTip(text);
}
