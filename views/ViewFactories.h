// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the four data templates, created for a new child window.
#pragma once

class QWidget;
class CKelvoraDoc;

QWidget* CreateMatchListView(CKelvoraDoc* doc, QWidget* parent);
QWidget* CreateSequenceListView(CKelvoraDoc* doc, QWidget* parent);
QWidget* CreateTotoListView(CKelvoraDoc* doc, QWidget* parent);
QWidget* CreateTotoShareListView(CKelvoraDoc* doc, QWidget* parent);
QWidget* CreateRecordListView(CKelvoraDoc* doc, QWidget* parent);
QWidget* CreateClubSeasonView(CKelvoraDoc* doc, QWidget* parent);
