// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartFiles.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "charts/ChartPainter.h"
#include "charts/ChartWidget.h"
#include "charts/PortableSvg.h"
#include "platform/FileIo.h"
#include "platform/UiSeam.h"

namespace {

QByteArray PngBytes(const CChartWidget& chart) {
  QImage image(chart.size(), QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so whatever Render leaves unpainted would otherwise
  // be saved as noise.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is encoded.
    QPainter painter(&image);
    chart.Render(painter, chart.size());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray SvgBytes(const CChartWidget& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(chart.size());
  svg.setViewBox(QRect(QPoint(0, 0), chart.size()));
  // The widget's own DPI keeps texts sized in points at the same pixel size as in the window.
  svg.setResolution(chart.logicalDpiX());
  svg.setTitle(chart.Title());
  {
    // QSvgGenerator completes its document when the painter ends, so the bytes may be read only
    // after this block.
    QPainter painter(&svg);
    chart.Render(painter, chart.size());
  }
  return PortableSvg(bytes, ChartFont());
}

}  // namespace

bool SaveChart(const CChartWidget& chart, ChartFormat format, const QString& path, QString* error) {
  const QByteArray bytes = format == ChartFormat::kPng ? PngBytes(chart) : SvgBytes(chart);
  QString reason = QString::fromUtf8("画像を作れません。");
  // Empty bytes skip the write and keep the reason set above. The explicit length matters because
  // PNG data contains zero bytes.
  if (!bytes.isEmpty() && WriteTextFile(path, std::string_view(bytes.data(), bytes.size()), reason))
    return true;
  if (error) *error = reason;
  return false;
}

void AskAndSaveChart(CChartWidget& chart, ChartFormat format) {
  const QString suffix = format == ChartFormat::kPng ? ".png" : ".svg";
  // The suffix only shapes the proposed name; a different ending typed by the user does not change
  // the format.
  const QString path = Ui().AskSaveFileName(&chart, QString::fromUtf8("名前を付けて保存"),
                                            QDir::current().filePath(chart.Title() + suffix));
  // An empty path means no file was chosen, so nothing is saved or reported.
  if (path.isEmpty()) return;
  QString reason;
  if (!SaveChart(chart, format, path, &reason)) {
    Ui().ShowMessage(
        &chart, FileFailureText(path, QString::fromUtf8("ファイル に書き込み出来ません."), reason));
  }
}
