// Interim: empty lists until the season list views exist.
#include "views/ViewFactories.h"

#include <QTreeView>

QWidget* CreateMatchListView(CKelvoraDoc*, QWidget* parent) { return new QTreeView(parent); }
QWidget* CreateSequenceListView(CKelvoraDoc*, QWidget* parent) { return new QTreeView(parent); }
QWidget* CreateTotoListView(CKelvoraDoc*, QWidget* parent) { return new QTreeView(parent); }
QWidget* CreateTotoShareListView(CKelvoraDoc*, QWidget* parent) { return new QTreeView(parent); }
