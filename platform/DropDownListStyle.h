// SPDX-License-Identifier: GPL-3.0-or-later
// The style of the dialogs' drop-down lists: the list drops below the box and scrolls
// (some styles open it over the box with every item instead), and a narrow arrow
// button leaves the text the width it has in the classic control, so that short
// names in narrow lists are not cut.
#pragma once

class QStyle;

// One instance for the program, owned by the application object.
QStyle* DropDownListStyle();
