// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a chart window: the chart laid out on the page of the program's printer,
// with the highlight shown, through the print dialog, directly or in the preview.
#pragma once

class CChartWidget;

void PrintChartWithDialog(CChartWidget& chart);
void PrintChartDirect(CChartWidget& chart);
void PrintChartPreview(CChartWidget& chart);
