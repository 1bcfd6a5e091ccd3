// Any file opened in the transfer-only edition as the open command opens it
// (fuzz/open_texts.h).
#include "fuzz/open_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::fuzz::OpenAsTheUserDoes(velmora::fuzz::Bytes(data, size), velmora::kTransferOnlyRecordsEdition);
  return 0;
}
