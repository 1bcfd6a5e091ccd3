/*
 * Pins each road message's format string to an exact byte sequence under both language indexes.
 * Every table row names a message and gives the bytes expected under index 0. Some rows also give
 * a separate text expected under index 1; the rest must yield the same bytes under both. The
 * printf placeholders such as %s, %d and %.3f are part of the compared text. The order and kind of
 * arguments that callers pass therefore has to match what these strings hold.
 */
#include "road/road_messages.h"

#include <string>

#include <gtest/gtest.h>

#include "settings/language_index.h"

namespace velmora {
namespace {

// One row of the byte table: a name for the failure output, the message, and the text expected for
// each language index.
struct Delivered {
  const char* name;
  RoadMessage message;
  const char* chinese;  // the code page 936 bytes the program has always shown
  const char* english;  // nullptr: the Chinese bytes in English too
};

// The messages are written in UTF-8 and converted when first shown; these are
// the bytes they must come out as, kept here byte for byte.
const Delivered kDelivered[] = {
    {"TooFewPoints", road_message::kTooFewPoints,
      "\xBD\xBB\xB5\xE3\xCA\xFD\xC1\xBF\xB2\xBB\xC4\xDC\xC9\xD9\xD3\xDA" "3\xB8\xF6",
      nullptr},
    {"PointsTooClose", road_message::kPointsTooClose,
      "\xC1\xBD\xBD\xBB\xB5\xE3\xD6\xAE\xBC\xE4\xBE\xE0\xC0\xEB\xC6\xAB\xD0\xA1,\xC7\xEB\xBC\xEC\xB2\xE9\xCA\xC7\xB7\xF1\xCA\xE4\xC8\xEB\xD3\xD0\xCE\xF3",
      nullptr},
    {"LegsInLine", road_message::kLegsInLine,
      "%s\xA1\xFA%s\xD3\xEB%s\xA1\xFA%s\xB5\xC4\xB7\xBD\xCE\xBB\xBD\xC7\xD2\xBB\xD6\xC2,\xB2\xA2\xB7\xC7\xBA\xCF\xB7\xA8\xB5\xC4\xBD\xBB\xB5\xE3!",
      nullptr},
    {"DeflectionTooSmall", road_message::kDeflectionTooSmall,
      "%s\xB5\xC4\xC6\xAB\xBD\xC7\xB9\xFD\xD0\xA1,\xBB\xBA\xBA\xCD\xC7\xFA\xCF\xDF\xCE\xDE\xB7\xA8\xC9\xE8\xD6\xC3,\xC7\xEB\xBC\xEC\xB2\xE9\xB0\xEB\xBE\xB6\xBA\xCD\xBB\xBA\xBA\xCD\xC7\xFA\xCF\xDF\xB3\xA4\xB6\xC8!",
      nullptr},
    {"DeflectionHalfTurn", road_message::kDeflectionHalfTurn,
      "%s\xB5\xC4\xC6\xAB\xBD\xC7\xB2\xBB\xC4\xDC\xB4\xF3\xD3\xDA\xBB\xF2\xB5\xC8\xD3\xDA" "180\xB6\xC8!",
      nullptr},
    {"TangentsOverlap", road_message::kTangentsOverlap,
      "%s\xD3\xEB%s\xD6\xAE\xBC\xE4\xB5\xC4\xC7\xD0\xCF\xDF\xB3\xA4\xB6\xC8\xD6\xAE\xBA\xCD\xB4\xF3\xD3\xDA\xC1\xBD\xBD\xBB\xB5\xE3\xD6\xAE\xBC\xE4\xB5\xC4\xBE\xE0\xC0\xEB,\xC7\xFA\xCF\xDF\xD6\xD8\xB5\xFE!",
      nullptr},
    {"TooFewElements", road_message::kTooFewElements,
      "\xCF\xDF\xD4\xAA\xCA\xFD\xC1\xBF\xB2\xBB\xC4\xDC\xC9\xD9\xD3\xDA" "5\xB8\xF6",
      nullptr},
    {"BadFirstElement", road_message::kBadFirstElement,
      "\xB2\xBB\xC4\xDC\xD2\xD4\xBB\xBA\xBA\xCD\xC7\xFA\xCF\xDF\xBB\xF2\xD4\xB2\xBF\xAA\xCA\xBC",
      nullptr},
    {"NotAGroup", road_message::kNotAGroup,
      "\xB2\xBB\xCA\xC7\xD6\xB1-\xBB\xBA-\xD4\xB2-\xBB\xBA-\xD6\xB1!",
      nullptr},
    {"StartPointOff", road_message::kStartPointOff,
      "\xB5\xDA%d\xB8\xF6\xCF\xDF\xD4\xAA\xB5\xC4\xC6\xF0\xB5\xE3\xD3\xEB\xC7\xB0\xD2\xBB\xCF\xDF\xD4\xAA\xB5\xC4\xD6\xD5\xB5\xE3\xCF\xE0\xBE\xE0%s\xC3\xD7,\xB3\xAC\xB9\xFD%.3f\xC3\xD7!",
      "The start point of element %d is %s m from the end of the element before it, more than %.3f m!"},
    {"CurvesOverlap", road_message::kCurvesOverlap,
      "\xC0\xEF\xB3\xCC%s\xD3\xEB%s\xB4\xA6\xB5\xC4\xCA\xFA\xC7\xFA\xCF\xDF\xD6\xD8\xB5\xFE!",
      "The vertical curves at mileages %s and %s overlap!"},
    {"CurvePastTheEnds", road_message::kCurvePastTheEnds,
      "\xC0\xEF\xB3\xCC%s\xB4\xA6\xB5\xC4\xCA\xFA\xC7\xFA\xCF\xDF\xB3\xAC\xB3\xF6\xC1\xCB\xCA\xD7\xC4\xA9\xB1\xE4\xC6\xC2\xB5\xE3!",
      "The vertical curve at mileage %s reaches past the first or last grade break!"},
    {"PlaneRefused", road_message::kPlaneRefused,
      "\xCA\xE4\xC8\xEB\xB5\xC4\xC6\xBD\xC3\xE6\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3",
      nullptr},
    {"SlopesRefused", road_message::kSlopesRefused,
      "\xCA\xE4\xC8\xEB\xB5\xC4\xD7\xDD\xC6\xC2\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3",
      nullptr},
};

// The language index is set just before each lookup, so every row is checked under both indexes in
// turn. Index 0 is set again at the end, so the test leaves the global setting where index 0
// expects it.
TEST(RoadMessages, EveryMessageComesOutAsTheBytesItAlwaysHad) {
  for (const Delivered& d : kDelivered) {
    SetLanguageIndex(0);
    // Wrapped in std::string so that EXPECT_EQ compares the characters rather than two pointers.
    EXPECT_EQ(std::string(RoadMessageFormat(d.message)), d.chinese) << d.name;
    SetLanguageIndex(1);
    // When no English text is given, index 1 must still produce the index 0 bytes unchanged.
    EXPECT_EQ(std::string(RoadMessageFormat(d.message)), d.english ? d.english : d.chinese) << d.name;
  }
  SetLanguageIndex(0);
}

}  // namespace
}  // namespace velmora
