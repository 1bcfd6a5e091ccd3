#include "toolkit/ui/text_codec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace velmora {

QString ToDisplay(std::string_view bytes) {
  // Decoders keep state between calls, so each conversion takes a fresh one.
  QStringDecoder decoder("GB18030");
  return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string FromDisplay(const QString& text) {
  QStringEncoder encoder("GB18030");
  QByteArray bytes = encoder(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace velmora
