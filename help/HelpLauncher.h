// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the help browser modally on a hypertext file at the topic of `keyword`.
#pragma once

#include <QString>

class QWidget;

// `path` is the entry file (file-system encoding); `keyword` is a program text,
// also used as the caption's title.
void RunEasyHelp(QWidget* owner, const QString& path, const QString& keyword);
