// Every reader of the full edition on any text (fuzz/open_texts.h).
#include "fuzz/open_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::fuzz::TryEveryReader(velmora::TextLines::OfText(velmora::fuzz::Bytes(data, size)),
                                velmora::kFullRecordsEdition);
  return 0;
}
