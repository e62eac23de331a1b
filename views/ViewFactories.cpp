// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ViewFactories.h"

#include "season/SeasonData.h"
#include "views/ClubSeasonView.h"
#include "views/HistoryView.h"
#include "views/MatchListView.h"
#include "views/RecordListView.h"
#include "views/SequenceListView.h"
#include "views/TotoListView.h"
#include "views/TotoShareListView.h"
#include "views/ViewDocument.h"

// The views fill in at their initial update, once the document has its title.
QWidget* CreateMatchListView(QObject* doc, QWidget* parent) {
  // The global is read when the window is created, so the view starts with the store it points to
  // at that moment. A document without the view interface reaches the view as nullptr.
  return new CMatchListView(g_pSeasonData, ViewDocumentOf(doc), parent);
}

QWidget* CreateSequenceListView(QObject* doc, QWidget* parent) {
  return new CSequenceListView(g_pSeasonData, ViewDocumentOf(doc), parent);
}

QWidget* CreateTotoListView(QObject* doc, QWidget* parent) {
  // Only the starting store: Fill hands it to SeasonStoreFor together with the key's season and
  // keeps the answer.
  return new CTotoListView(g_pSeasonData, ViewDocumentOf(doc), parent);
}

QWidget* CreateTotoShareListView(QObject* doc, QWidget* parent) {
  // As with the toto list, Fill replaces this store by the one for the key's season.
  return new CTotoShareListView(g_pSeasonData, ViewDocumentOf(doc), parent);
}

QWidget* CreateRecordListView(QObject* doc, QWidget* parent) {
  return new CRecordListView(g_pSeasonData, ViewDocumentOf(doc), parent);
}

QWidget* CreateClubSeasonView(QObject* doc, QWidget* parent) {
  return new CClubSeasonView(g_pSeasonData, ViewDocumentOf(doc), parent);
}

QWidget* CreateHistoryView(QObject* doc, QWidget* parent) {
  // The one view here created without a season store.
  return new CHistoryView(ViewDocumentOf(doc), parent);
}
