// SPDX-License-Identifier: GPL-3.0-or-later
// A saved chart that reads the same in another SVG viewer: Qt writes one <text> per
// script run ("横浜" and "FM", "Ｆ" and "東京"), each placed by this machine's font
// metrics and naming only the first family of the font, so a viewer without that
// face draws the runs over each other and a search for a club's name finds nothing.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

// The CSS font-family list of a saved chart: `font`'s own families first (its generic
// fallback left out), then the IPA and Noto Japanese faces, then sans-serif.
QString SvgFontFamilies(const QFont& font);

// `svg` as Qt's SVG generator wrote it with texts in `font`, its text runs joined
// where one continues the other on the same line in the same style, and every text
// naming SvgFontFamilies(font). `svg` itself when it cannot be read.
QByteArray PortableSvg(const QByteArray& svg, const QFont& font);
