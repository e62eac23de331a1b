// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp932.h"

namespace {

// Opening an ICU converter costs several times the conversion of a short text: one
// converter per thread serves every text.
Cp932Converter& SharedConverter() {
  thread_local Cp932Converter converter;
  return converter;
}

}  // namespace

QString FromCp932(std::string_view bytes) { return SharedConverter().Decode(bytes); }

std::string ToCp932(const QString& text) {
  std::string bytes;
  SharedConverter().Encode(text, bytes);
  return bytes;
}

// Stateless, so that a lead byte at the very end of one text is not carried over.
Cp932Converter::Cp932Converter() : m_decoder("CP932", QStringConverter::Flag::Stateless) {
  m_encoder.emplace("CP932", QStringConverter::Flag::Stateless);
}

QString Cp932Converter::Decode(std::string_view bytes) {
  return m_decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool Cp932Converter::Encode(const QString& text, std::string& out) {
  QString mapped = text;
  mapped.replace(QChar(0x301C), QChar(0xFF5E));
  const QByteArray bytes = m_encoder->encode(mapped);
  out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (!m_encoder->hasError()) return true;
  // resetState() leaves the error set (Qt 6.4 with ICU): start a fresh encoder, made in
  // place, as ICU keeps a pointer to the converter's state (a moved one would not count).
  m_encoder.emplace("CP932", QStringConverter::Flag::Stateless);
  return false;
}
