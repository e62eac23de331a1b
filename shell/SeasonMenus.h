// SPDX-License-Identifier: GPL-3.0-or-later
// The data, record and chart items of the chosen season, made from the table of view
// kinds: each kind's items in its menu and group (the fans' tables in a submenu each),
// one item per scope of the season. A season of 2001's form shows 2001's items with their
// ids and texts; the others' items have ids of their own (see SeasonCommand).
#pragma once

#include <QList>
#include <functional>
#include <vector>

#include "season/Seasons.h"
#include "season/ViewKinds.h"

class QAction;
class QMenu;
class QObject;

struct SeasonMenuTargets {
  QMenu* data = nullptr;
  QMenu* records = nullptr;
  QMenu* charts = nullptr;
};

// What the season put into the menus: every action shown, and the separators and
// submenus made for it.
struct SeasonMenuItems {
  QList<QAction*> shown;
  QList<QObject*> made;
};

// The views the season's items open, in menu order.
std::vector<ViewKey> SeasonMenuKeys(const SeasonDescription& season);

// The action of the view `key` (the caller owns it).
using SeasonItemFor = std::function<QAction*(const ViewKey& key)>;

// Puts the season's items at the head of each menu, before what others put there.
SeasonMenuItems AddSeasonItems(const SeasonDescription& season, const SeasonMenuTargets& menus,
                               const SeasonItemFor& itemFor);
// Takes them out again, deleting what was made for them.
void RemoveSeasonItems(SeasonMenuItems& items, const SeasonMenuTargets& menus);

// An item of a season not of 2001's form: its id from the other seasons' range, and the
// texts of ShowSeasonItemTexts.
QAction* MakeSeasonItem(const SeasonDescription& season, const ViewKey& key, QObject* owner);
// Its title as text and tip, "…を表示します。" as prompt.
void ShowSeasonItemTexts(const SeasonDescription& season, const ViewKey& key, QAction* item);
