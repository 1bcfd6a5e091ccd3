/*
 * Checks an extension by upper-casing it and looking it up in the format's upper-case list; for
 * example, ".dxf" becomes ".DXF" and matches the DXF points format.
 */
#include "records/formats/file_format.h"

#include <algorithm>

#include "toolkit/core/text.h"

namespace velmora {

bool HasExtension(const FileFormat& format, std::string_view extension) {
  const std::string upper = UpperCase(extension);
  return std::find(format.extensions.begin(), format.extensions.end(), upper) != format.extensions.end();
}

}  // namespace velmora
