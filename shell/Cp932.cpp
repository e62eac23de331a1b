#include "shell/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString FromCp932(std::string_view bytes) {
  // Stateless, so that a lead byte at the very end is not swallowed.
  QStringDecoder decoder("CP932", QStringConverter::Flag::Stateless);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCp932(const QString& text) {
  QString mapped = text;
  mapped.replace(QChar(0x301C), QChar(0xFF5E));
  QStringEncoder encoder("CP932", QStringConverter::Flag::Stateless);
  const QByteArray bytes = encoder.encode(mapped);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
