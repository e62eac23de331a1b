// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SeasonMenus.h"

#include <QAction>
#include <QMenu>

#include "charts/ChartTitles.h"
#include "shell/CommandIds.h"
#include "views/ViewTitles.h"

namespace {

// One kind of item: its menu, its template and how its title is made.
struct SeasonItemKind {
  int menu;  // 0: data, 1: records, 2: charts
  int templateId;
  SeasonViewKind view;  // kNone for a chart
  ChartMetric chart;
};

// The competition-scoped items in menu order; a change of kind within a menu starts a
// group of its own.
constexpr SeasonItemKind kItemKinds[] = {
    {0, Res::kMatch, SeasonViewKind::kMatches, ChartMetric::kNone},
    {0, Res::kStandings, SeasonViewKind::kStandings, ChartMetric::kNone},
    {1, Res::kRecords, SeasonViewKind::kGrid, ChartMetric::kNone},
    {2, Res::kChart, SeasonViewKind::kNone, ChartMetric::kPositions},
    {2, Res::kChart, SeasonViewKind::kNone, ChartMetric::kPoints},
    {2, Res::kChart, SeasonViewKind::kNone, ChartMetric::kStack},
};

}  // namespace

QList<QAction*> AddSeasonItems(const SeasonDescription& season, const SeasonMenuTargets& menus,
                               QObject* owner,
                               const std::function<void(int templateId, QString title)>& open) {
  QMenu* const targets[] = {menus.data, menus.records, menus.charts};
  QAction* const before[] = {menus.dataBefore, menus.recordsBefore, menus.chartsBefore};
  QList<QAction*> items;
  int lastMenu = -1;
  for (std::size_t kind = 0; kind < std::size(kItemKinds); ++kind) {
    const SeasonItemKind& entry = kItemKinds[kind];
    QMenu* menu = targets[entry.menu];
    if (entry.menu == lastMenu) {
      auto* separator = new QAction(owner);
      separator->setSeparator(true);
      menu->insertAction(before[entry.menu], separator);
      items << separator;
    }
    lastMenu = entry.menu;
    for (int comp = 0; comp < season.CompetitionCount(); ++comp) {
      const std::string title = entry.view != SeasonViewKind::kNone
                                    ? ViewTitle(season, entry.view, comp)
                                    : ChartTitle(season, entry.chart, comp);
      const QString text = QString::fromStdString(title);
      auto* item = new QAction(text, owner);
      const int id = kFirstSeasonCommand + static_cast<int>(kind) * 64 + comp + 1;
      item->setObjectName(QString("command%1").arg(id));
      item->setStatusTip(text + QString::fromUtf8("を表示します。"));
      item->setToolTip(text);
      QObject::connect(item, &QAction::triggered, owner,
                       [open, id = entry.templateId, text] { open(id, text); });
      menu->insertAction(before[entry.menu], item);
      items << item;
    }
  }
  // The season's other items follow in their own group.
  for (int m = 0; m < 3; ++m) {
    if (!before[m]) continue;
    auto* separator = new QAction(owner);
    separator->setSeparator(true);
    targets[m]->insertAction(before[m], separator);
    items << separator;
  }
  return items;
}
