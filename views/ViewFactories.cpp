// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ViewFactories.h"

#include "season/SeasonData.h"
#include "views/ClubSeasonView.h"
#include "views/MatchListView.h"
#include "views/RecordListView.h"
#include "views/SequenceListView.h"
#include "views/TotoListView.h"
#include "views/TotoShareListView.h"

// The views fill in at their initial update, once the document has its title.
QWidget* CreateMatchListView(CKelvoraDoc* doc, QWidget* parent) {
  return new CMatchListView(g_pSeasonData, doc, parent);
}

QWidget* CreateSequenceListView(CKelvoraDoc* doc, QWidget* parent) {
  return new CSequenceListView(g_pSeasonData, doc, parent);
}

QWidget* CreateTotoListView(CKelvoraDoc* doc, QWidget* parent) {
  return new CTotoListView(g_pSeasonData, doc, parent);
}

QWidget* CreateTotoShareListView(CKelvoraDoc* doc, QWidget* parent) {
  return new CTotoShareListView(g_pSeasonData, doc, parent);
}

QWidget* CreateRecordListView(CKelvoraDoc* doc, QWidget* parent) {
  return new CRecordListView(g_pSeasonData, doc, parent);
}

QWidget* CreateClubSeasonView(CKelvoraDoc* doc, QWidget* parent) {
  return new CClubSeasonView(g_pSeasonData, doc, parent);
}
