// SPDX-License-Identifier: GPL-3.0-or-later
// The view of the text template (129).
#pragma once

class CKelvoraDoc;
class QWidget;

QWidget* CreateKelvoraView(CKelvoraDoc* doc, QWidget* parent);
