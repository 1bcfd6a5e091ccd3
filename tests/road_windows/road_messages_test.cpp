#include "road/windows/road_messages.h"

#include <string>

#include <gtest/gtest.h>

#include "settings/language_index.h"

namespace velmora {
namespace {

struct Delivered {
  const char* name;
  RoadMessage message;
  const char* chinese;  // the code page 936 bytes the program has always shown
  const char* english;  // nullptr: the Chinese bytes in English too
};

// The messages are written in UTF-8 and converted when first shown; these are
// the bytes they must come out as, kept here byte for byte.
const Delivered kDelivered[] = {
    {"NotAGroup", road_message::kNotAGroup,
      "\xB2\xBB\xCA\xC7\xD6\xB1-\xBB\xBA-\xD4\xB2-\xBB\xBA-\xD6\xB1!",
      nullptr},
    {"PlaneRefused", road_message::kPlaneRefused,
      "\xCA\xE4\xC8\xEB\xB5\xC4\xC6\xBD\xC3\xE6\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3",
      nullptr},
    {"SlopesRefused", road_message::kSlopesRefused,
      "\xCA\xE4\xC8\xEB\xB5\xC4\xD7\xDD\xC6\xC2\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3",
      nullptr},
};

TEST(RoadMessages, EveryMessageComesOutAsTheBytesItAlwaysHad) {
  for (const Delivered& d : kDelivered) {
    SetLanguageIndex(0);
    EXPECT_EQ(std::string(RoadMessageFormat(d.message)), d.chinese) << d.name;
    SetLanguageIndex(1);
    EXPECT_EQ(std::string(RoadMessageFormat(d.message)), d.english ? d.english : d.chinese) << d.name;
  }
  SetLanguageIndex(0);
}

}  // namespace
}  // namespace velmora
