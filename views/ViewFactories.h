// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the four data templates, created for a new child window.
#pragma once

class QWidget;
class QObject;

QWidget* CreateMatchListView(QObject* doc, QWidget* parent);
QWidget* CreateSequenceListView(QObject* doc, QWidget* parent);
QWidget* CreateTotoListView(QObject* doc, QWidget* parent);
QWidget* CreateTotoShareListView(QObject* doc, QWidget* parent);
QWidget* CreateRecordListView(QObject* doc, QWidget* parent);
QWidget* CreateClubSeasonView(QObject* doc, QWidget* parent);
QWidget* CreateHistoryView(QObject* doc, QWidget* parent);
