// SPDX-License-Identifier: GPL-3.0-or-later
// The data, record and chart items of a season whose competitions are not 2001's three:
// each competition's views in its order, with command ids from a range of their own
// (the items of 2001 and of the other two-stage seasons keep 2001's ids and texts).
#pragma once

#include <QList>
#include <functional>

#include "season/Seasons.h"

class QAction;
class QMenu;
class QObject;

// The first id of the range; an item's id is kFirstSeasonCommand + kind * 64 + scope + 1.
constexpr int kFirstSeasonCommand = 33000;

struct SeasonMenuTargets {
  QMenu* data = nullptr;
  QMenu* records = nullptr;
  QMenu* charts = nullptr;
  // Where each menu's season items go: before this item (nullptr: at the end).
  QAction* dataBefore = nullptr;
  QAction* recordsBefore = nullptr;
  QAction* chartsBefore = nullptr;
};

// Adds the season's items to the menus, each opening `open(templateId, title)` when
// triggered; returns them (separators too), owned by `owner`.
QList<QAction*> AddSeasonItems(const SeasonDescription& season, const SeasonMenuTargets& menus,
                               QObject* owner,
                               const std::function<void(int templateId, QString title)>& open);
