/*
 * Describes the plain code list. LoadPlainCodeList tries a text by content, ignoring the settings,
 * and WriteCodeList writes the codes without ever refusing.
 */
#include "records/formats/plain_code_list_file.h"

#include "records/code_texts.h"

namespace velmora {
namespace {

FormatDone Write(const WorkingData& data, std::string& text, const std::string&, const FormatSettings&) {
  WriteCodeList(data, text);
  return {};
}

}  // namespace

constinit const FileFormat kPlainCodeListFile{
    .readByContent = true,
    .mode = dmCodes,
    .readText = ReadWithoutSettings<LoadPlainCodeList>,
    .write = Write,
};

}  // namespace velmora
