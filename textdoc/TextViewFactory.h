// SPDX-License-Identifier: GPL-3.0-or-later
// The view of the text template (129).
#pragma once

class QObject;
class QWidget;

// `doc`: the text document (a CKelvoraDoc).
QWidget* CreateKelvoraView(QObject* doc, QWidget* parent);
