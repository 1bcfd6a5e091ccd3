#pragma once
// The one place where text changes form: components hold and hand out code
// page 936 bytes and show them decoded as GB18030 (a superset of it).

#include <QString>

#include <string>
#include <string_view>

namespace velmora {

QString ToDisplay(std::string_view bytes);
std::string FromDisplay(const QString& text);

}  // namespace velmora
