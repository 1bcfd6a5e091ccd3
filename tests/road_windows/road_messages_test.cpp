#include "road/road_messages.h"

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
    {"NegativeValue", road_message::kNegativeValue,
      "\xCA\xFD\xBE\xDD\xB2\xBB\xC4\xDC\xCE\xAA\xB8\xBA\xCA\xFD\xA3\xAC\xC7\xEB\xD6\xD8\xD0\xC2\xCA\xE4\xC8\xEB\xA3\xA1",
      "Negative value. Please enter 0 or more!"},
    {"CommaInName", road_message::kCommaInName,
      "\xC3\xFB\xB3\xC6\xD6\xD0\xB2\xBB\xC4\xDC\xBA\xAC\xD3\xD0\xB6\xBA\xBA\xC5\xA3\xA1",
      "The name must not contain a comma!"},
    {"NoElevation", road_message::kNoElevation,
      "%d\xB8\xF6\xD7\xAE\xBA\xC5\xB3\xAC\xB3\xF6\xD7\xDD\xB6\xCF\xC3\xE6\xB7\xB6\xCE\xA7\xA3\xAC\xCE\xDE\xB7\xA8\xBC\xC6\xCB\xE3\xB8\xDF\xB3\xCC\xA3\xA1",
      "%d stations lie outside the profile and have no elevation!"},
    {"ComputeStartPoints", road_message::kComputeStartPoints,
      "\xCA\xC7\xB7\xF1\xD3\xC9\xC7\xB0\xC3\xE6\xB5\xC4\xCF\xDF\xD4\xAA\xBC\xC6\xCB\xE3\xB5\xDA%d\xB8\xF6\xCF\xDF\xD4\xAA\xBC\xB0\xC6\xE4\xBA\xF3\xCB\xF9\xD3\xD0\xCF\xDF\xD4\xAA\xB5\xC4\xC6\xF0\xB5\xE3\xA3\xBF",
      "Compute the start points of element %d and of every element after it from the elements before them?"},
    {"ComputeStartPointsTitle", road_message::kComputeStartPointsTitle,
      "\xBC\xC6\xCB\xE3\xCF\xDF\xD4\xAA\xC6\xF0\xB5\xE3",
      "Compute start points"},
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
