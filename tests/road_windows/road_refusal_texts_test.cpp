/*
 * Checks the text shown for each road refusal, and checks that vertical curves are refused when
 * they overlap or run past the end breaks. The first test goes through one refusal of each kind
 * and compares RefusalText with fixed code page 936 bytes under the built-in Chinese and English
 * languages. The second test runs lists of grade breaks through CheckVerticalCurves and through
 * VerticalProfile::Check. For each list, the two checks must agree on whether it is taken and on
 * the text of the refusal. Both tests install a BuiltinTexts, and RefusalText reads whichever
 * language that object currently has selected.
 */
#include "road/windows/road_refusal_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/builtin_texts.h"
#include "road/vertical_profile.h"
#include "tests/road/profile_fixture.h"
#include "tests/road/refusal_of.h"
#include "tests/support/gbk.h"
#include "toolkit/core/format.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

using test::Break;
using test::FourBreaks;

// The code page 936 bytes the program has always shown, with the values
// filled in as the program writes them.
TEST(RefusalText, EveryRefusalComesOutAsTheBytesItAlwaysHad) {
  // One refusal and its two expected texts. An empty english means the English selection must give
  // back the Chinese bytes unchanged, as the point, deflection and "not evaluable" kinds do here.
  struct Case {
    const char* name;
    RoadRefusal refusal;
    std::string chinese;
    std::string english;  // "": the Chinese bytes in English too
  };
  // The StartPointOff cases trace how the gap is formatted. A gap of 0.5 is shown as "0.500". A
  // gap of 0.01001 against a tolerance of 0.01 is shown as "0.0100", because "0.010" would read
  // the same as the tolerance. A gap of 0.0138 against 0.0136 is shown as "0.0138", because both
  // round to "0.014". A gap of 0.02 is shown as "0.020". The default refusal, "None", must give
  // empty text in both languages.
  const std::vector<Case> cases = {
      {"TooFewPoints", {RefusalKind::kTooFewPoints, 0, 0, {}, {}, {}, 0, 0.0},
       "\xBD\xBB\xB5\xE3\xCA\xFD\xC1\xBF\xB2\xBB\xC4\xDC\xC9\xD9\xD3\xDA" "3\xB8\xF6", ""},
      {"PointsTooClose", {RefusalKind::kPointsTooClose, 0, 0, {}, {}, {}, 0, 0.0},
       "\xC1\xBD\xBD\xBB\xB5\xE3\xD6\xAE\xBC\xE4\xBE\xE0\xC0\xEB\xC6\xAB\xD0\xA1,\xC7\xEB\xBC\xEC\xB2\xE9\xCA\xC7\xB7\xF1\xCA\xE4\xC8\xEB\xD3\xD0\xCE\xF3",
       ""},
      {"LegsInLine", {RefusalKind::kLegsInLine, 0, 0, "A", "B", "C", 0, 0.0},
       Sprintf("%s\xA1\xFA%s\xD3\xEB%s\xA1\xFA%s\xB5\xC4\xB7\xBD\xCE\xBB\xBD\xC7\xD2\xBB\xD6\xC2,\xB2\xA2\xB7\xC7\xBA\xCF\xB7\xA8\xB5\xC4\xBD\xBB\xB5\xE3!",
               "A", "B", "B", "C"),
       ""},
      {"DeflectionTooSmall", {RefusalKind::kDeflectionTooSmall, 0, 0, "JD1", {}, {}, 0, 0.0},
       Sprintf("%s\xB5\xC4\xC6\xAB\xBD\xC7\xB9\xFD\xD0\xA1,\xBB\xBA\xBA\xCD\xC7\xFA\xCF\xDF\xCE\xDE\xB7\xA8\xC9\xE8\xD6\xC3,\xC7\xEB\xBC\xEC\xB2\xE9\xB0\xEB\xBE\xB6\xBA\xCD\xBB\xBA\xBA\xCD\xC7\xFA\xCF\xDF\xB3\xA4\xB6\xC8!",
               "JD1"),
       ""},
      {"DeflectionHalfTurn", {RefusalKind::kDeflectionHalfTurn, 0, 0, "B", {}, {}, 0, 0.0},
       Sprintf("%s\xB5\xC4\xC6\xAB\xBD\xC7\xB2\xBB\xC4\xDC\xB4\xF3\xD3\xDA\xBB\xF2\xB5\xC8\xD3\xDA" "180\xB6\xC8!",
               "B"),
       ""},
      {"TangentsOverlap", {RefusalKind::kTangentsOverlap, 0, 0, "JD0", "JD1", {}, 0, 0.0},
       Sprintf("%s\xD3\xEB%s\xD6\xAE\xBC\xE4\xB5\xC4\xC7\xD0\xCF\xDF\xB3\xA4\xB6\xC8\xD6\xAE\xBA\xCD\xB4\xF3\xD3\xDA\xC1\xBD\xBD\xBB\xB5\xE3\xD6\xAE\xBC\xE4\xB5\xC4\xBE\xE0\xC0\xEB,\xC7\xFA\xCF\xDF\xD6\xD8\xB5\xFE!",
               "JD0", "JD1"),
       ""},
      {"CurvesOverlap", {RefusalKind::kCurvesOverlap, 100, 200.5, {}, {}, {}, 0, 0.0},
       Sprintf("\xC0\xEF\xB3\xCC%s\xD3\xEB%s\xB4\xA6\xB5\xC4\xCA\xFA\xC7\xFA\xCF\xDF\xD6\xD8\xB5\xFE!",
               "100", "200.5"),
       "The vertical curves at mileages 100 and 200.5 overlap!"},
      {"CurvePastTheEnds", {RefusalKind::kCurvePastTheEnds, 1000, 0, {}, {}, {}, 0, 0.0},
       Sprintf("\xC0\xEF\xB3\xCC%s\xB4\xA6\xB5\xC4\xCA\xFA\xC7\xFA\xCF\xDF\xB3\xAC\xB3\xF6\xC1\xCB\xCA\xD7\xC4\xA9\xB1\xE4\xC6\xC2\xB5\xE3!",
               "1000"),
       "The vertical curve at mileage 1000 reaches past the first or last grade break!"},
      {"TooFewElements", {RefusalKind::kTooFewElements, 0, 0, {}, {}, {}, 0, 0.0},
       "\xCF\xDF\xD4\xAA\xCA\xFD\xC1\xBF\xB2\xBB\xC4\xDC\xC9\xD9\xD3\xDA" "5\xB8\xF6",
       "An element chain needs at least 5 elements!"},
      // Why an element makes no group, by its row.
      {"TwoStraights", {RefusalKind::kTwoStraights, 0, 0, {}, {}, {}, 7, 0.0},
       test::Gbk("第7个线元是紧接在直线后的直线!"), "Element 7 is a straight directly after a straight!"},
      {"ArcAfterArc", {RefusalKind::kArcAfterArc, 0, 0, {}, {}, {}, 4, 0.0},
       test::Gbk("第4个线元是紧接在圆曲线后的圆曲线,两者之间须有缓和曲线或直线!"),
       "Element 4 is an arc directly after an arc: a clothoid or a straight must lie between them!"},
      {"ClothoidWithoutArc", {RefusalKind::kClothoidWithoutArc, 0, 0, {}, {}, {}, 1, 0.0},
       test::Gbk("第1个线元是缓和曲线,但其前后都没有与之相接的圆曲线!"),
       "Element 1 is a clothoid with no arc before or after it!"},
      {"ClothoidBetweenArcs", {RefusalKind::kClothoidBetweenArcs, 0, 0, {}, {}, {}, 12, 0.0},
       test::Gbk("第12个线元是两个圆曲线之间唯一的缓和曲线,其半径未说明属于哪个圆曲线,缺少一条缓和曲线!"),
       "Element 12 is the only clothoid between two arcs, and its radii do not tell which arc it belongs to: a "
       "clothoid is missing!"},
      // The gap to the millimetre; to a tenth of one where that would read
      // as the tolerance it exceeds.
      {"StartPointOff", {RefusalKind::kStartPointOff, 0, 0, {}, {}, {}, 4, 0.5, 0.01},
       Sprintf("\xB5\xDA%d\xB8\xF6\xCF\xDF\xD4\xAA\xB5\xC4\xC6\xF0\xB5\xE3\xD3\xEB\xC7\xB0\xD2\xBB\xCF\xDF\xD4\xAA\xB5\xC4\xD6\xD5\xB5\xE3\xCF\xE0\xBE\xE0%s\xC3\xD7,\xB3\xAC\xB9\xFD%.3f\xC3\xD7!",
               4, "0.500", 0.01),
       "The start point of element 4 is 0.500 m from the end of the element before it, more "
       "than 0.010 m!"},
      {"StartPointOff just over", {RefusalKind::kStartPointOff, 0, 0, {}, {}, {}, 3, 0.01001, 0.01},
       test::Gbk("第3个线元的起点与前一线元的终点相距0.0100米,超过0.010米!"),
       "The start point of element 3 is 0.0100 m from the end of the element before it, more "
       "than 0.010 m!"},
      {"StartPointOff beyond a larger tolerance", {RefusalKind::kStartPointOff, 0, 0, {}, {}, {}, 3, 0.0138, 0.0136},
       test::Gbk("第3个线元的起点与前一线元的终点相距0.0138米,超过0.014米!"),
       "The start point of element 3 is 0.0138 m from the end of the element before it, more "
       "than 0.014 m!"},
      {"StartPointOff two centimetres", {RefusalKind::kStartPointOff, 0, 0, {}, {}, {}, 3, 0.02, 0.0136},
       test::Gbk("第3个线元的起点与前一线元的终点相距0.020米,超过0.014米!"),
       "The start point of element 3 is 0.020 m from the end of the element before it, more "
       "than 0.014 m!"},
      {"ChainNotEvaluable", Refusal(RefusalKind::kChainNotEvaluable), test::Gbk("输入的平面参数有误"), ""},
      {"ProfileNotEvaluable", Refusal(RefusalKind::kProfileNotEvaluable), test::Gbk("输入的纵坡参数有误"), ""},
      {"None", {}, "", ""},
  };
  // One text table stays installed for the whole loop, and only its selected language changes
  // between the two checks of each case.
  BuiltinTexts texts;
  const InstalledTexts installed(texts);
  for (const Case& c : cases) {
    // Chinese is selected again for every case, because the previous case left English selected.
    texts.SelectLanguage(kBuiltinChinese);
    EXPECT_EQ(RefusalText(c.refusal), c.chinese) << c.name;
    texts.SelectLanguage(kBuiltinEnglish);
    // When the case gives no English text, the English selection is expected to show the Chinese
    // bytes.
    EXPECT_EQ(RefusalText(c.refusal), c.english.empty() ? c.chinese : c.english) << c.name;
  }
}

TEST(CheckVerticalCurves, RefusesCurvesThatOverlapOrReachPastTheEnds) {
  struct Case {
    const char* name;
    std::vector<GradeBreak> points;
    std::string error;  // UTF-8; "" when the profile is taken
  };
  // Both variants are copies of FourBreaks() that differ only in the radii set below.
  std::vector<GradeBreak> overlapping = FourBreaks();
  overlapping[1].Radius = 10000;  // tangent 150 m, past the curve at 200
  std::vector<GradeBreak> touching = FourBreaks();
  touching[1].Radius = 4166.6666666666667;  // tangent 62.5 m, to the start of the curve at 200
  touching[2].Radius = 2000;  // tangent 25 m
  // Chinese is selected from the start, so each expected error is written in UTF-8 and converted
  // by test::Gbk before it is compared with the bytes RefusalText gives.
  BuiltinTexts texts(kBuiltinChinese);
  const InstalledTexts installed(texts);
  // In "curve past the last break", a radius of 20000 across grades 20 and -10 gives twice the 150
  // m tangent of radius 10000, that is 300 m. The curve at 100 would then reach from -200 to 400,
  // past both the first and the last break. In "curve on the first break", any curve at all on
  // mileage 0 reaches before the first break.
  const std::vector<Case> cases = {
      {"curves apart", FourBreaks(), ""},
      {"curves just meeting", touching, ""},
      {"tangents overlapping", overlapping, "里程100与200处的竖曲线重叠!"},
      {"curve on the last break",
       {Break(0, false, 100, 0, 0, 20), Break(500, false, 110, 0, 20, -10),
        Break(1000, true, 105, 2000, -10, 0)},
       "里程1000处的竖曲线超出了首末变坡点!"},
      {"curve on the first break",
       {Break(0, true, 100, 2000, 0, 20), Break(500, false, 110, 0, 20, 0)},
       "里程0处的竖曲线超出了首末变坡点!"},
      {"curve past the last break",
       {Break(0, false, 100, 0, 0, 20), Break(100, true, 102, 20000, 20, -10),
        Break(200, false, 101, 0, -10, 0)},
       "里程100处的竖曲线超出了首末变坡点!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoadRefusal refusal = test::RefusalOf(CheckVerticalCurves(c.points));
    // A refusal of kind kNone must come exactly with the cases whose expected error is empty.
    EXPECT_EQ(refusal.Kind == RefusalKind::kNone, c.error.empty());
    EXPECT_EQ(RefusalText(refusal), test::Gbk(c.error));
    VerticalProfile profile;
    profile.SetGradeBreaks(c.points);
    // The profile object is checked on the same breaks, so its Check result has to match the free
    // function's verdict.
    EXPECT_EQ(profile.Check(), c.error.empty());
  }
  // Only the overlapping list is checked again in English, and its mileage 200 is expected without
  // decimals.
  texts.SelectLanguage(kBuiltinEnglish);
  const RoadRefusal refusal = test::RefusalOf(CheckVerticalCurves(overlapping));
  EXPECT_EQ(RefusalText(refusal), "The vertical curves at mileages 100 and 200 overlap!");
}

}  // namespace
}  // namespace velmora
