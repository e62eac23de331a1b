// SPDX-License-Identifier: GPL-3.0-or-later
// The list of open windows at the end of the Window menu, and the "ｳｨﾝﾄﾞｳの選択"
// dialog that "その他のｳｨﾝﾄﾞｳ(&M)..." opens to choose from all of them.
#pragma once

class QMdiArea;
class QMenu;
class QWidget;

// Replaces the window entries at the end of `menu` with those of `area`'s windows.
void FillWindowMenu(QMenu& menu, QMdiArea& area);

// Runs the dialog (through the UI seam) and activates the window chosen.
void ChooseWindow(QWidget* owner, QMdiArea& area);
