/*
 * A read-only code format, chosen by content and read through LoadColonCodeList; it has no write
 * entry.
 */
#include "records/formats/colon_code_list_file.h"

#include "records/code_texts.h"

namespace velmora {

constinit const FileFormat kColonCodeListFile{
    .readByContent = true,
    .mode = dmCodes,
    .readText = ReadWithoutSettings<LoadColonCodeList>,
};

}  // namespace velmora
