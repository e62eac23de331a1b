// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a chart as it is shown: PNG at the window's size, SVG through Qt's SVG
// module (its texts made portable, see PortableSvg.h); both written atomically.
#pragma once

#include <QString>

class CChartWidget;

enum class ChartFormat { kPng, kSvg };

// False with `error` set (the reason) when the file cannot be written; an existing
// file is then left whole.
bool SaveChart(const CChartWidget& chart, ChartFormat format, const QString& path, QString* error);

// Asks for a file name (proposed: the chart's title) through the UI seam and saves;
// a failure is shown with the path and the reason.
void AskAndSaveChart(CChartWidget& chart, ChartFormat format);
