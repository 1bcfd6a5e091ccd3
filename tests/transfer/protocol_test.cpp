// The session logic without a port or a window: bytes in, lines and answers
// out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/settings_stub.h"
#include "transfer/transfer_classify.h"
#include "transfer/transfer_lines.h"
#include "transfer/transfer_upload_lines.h"

namespace velmora {
namespace {

// Feeds the chunks of successive receive events and collects the lines.
Lines Receive(const std::vector<std::string>& chunks, std::string& buffer) {
  // One ReceiveScan lasts across all chunks, so the scan state carries over from event to event.
  // The caller's buffer shows which bytes stay unused.
  Lines lines;
  ReceiveScan scan;
  for (const std::string& chunk : chunks) {
    buffer += chunk;
    TakeReceivedLines(buffer, scan, lines);
  }
  return lines;
}

std::string Bytes(std::size_t count, char byte = 'A') { return std::string(count, byte); }

// A line ends only at CR LF, and blanks and control bytes are trimmed at both of its ends. An
// all-blank line gives "", while a line with nothing in it gives no item. A line longer than
// kMaxReceivedLineLength is dropped whole, even when it spans events. In the last case, the final
// CR and the LF end the overlong run of CRs, which is dropped, and only "D" is kept.
TEST(TakeReceivedLinesTest, CutsLinesAtCrLfAcrossEvents) {
  const struct {
    const char* name;
    std::vector<std::string> chunks;
    Lines lines;
    std::string left;
  } cases[] = {
      {"two lines in one event", {"SC      P1,0,C\r\nENZ     1,2,3\r\n"}, {"SC      P1,0,C", "ENZ     1,2,3"}, ""},
      {"a line split over events", {"SC      P", "1,0,C\r", "\nENZ"}, {"SC      P1,0,C"}, "ENZ"},
      {"blanks and control bytes trimmed", {" \tA1 \x01\r\n"}, {"A1"}, ""},
      {"an all-blank line is an empty item", {"A\r\n   \r\nB\r\n"}, {"A", "", "B"}, ""},
      {"an empty line holds nothing up", {"\r\nA\r\n\r\n\r\nB\r\n"}, {"A", "B"}, ""},
      {"CR or LF alone ends no line", {"A\rB\nC"}, {}, "A\rB\nC"},
      {"Chinese bytes pass unchanged", {"\xB5\xE3\xA0\r\n"}, {"\xB5\xE3\xA0"}, ""},
      {"CR and LF in separate events", {"A\r", "\nB\r", "\r", "\n"}, {"A", "B"}, ""},
      {"a line of the longest length is taken", {Bytes(kMaxReceivedLineLength) + "\r\n"},
       {Bytes(kMaxReceivedLineLength)}, ""},
      {"a longer line is dropped whole",
       {"A\r\n" + Bytes(kMaxReceivedLineLength + 1) + "\r\nB\r\n"}, {"A", "B"}, ""},
      {"a longer line is dropped as it arrives",
       {"A\r\n", Bytes(kMaxReceivedLineLength), "B", Bytes(10), "\r", "\nC\r\n"}, {"A", "C"}, ""},
      {"CR alone never ends a line", {Bytes(kMaxReceivedLineLength + 5, '\r'), "\nD\r\n"}, {"D"}, ""},
  };
  for (const auto& c : cases) {
    std::string buffer;
    EXPECT_EQ(Receive(c.chunks, buffer), c.lines) << c.name;
    EXPECT_EQ(buffer, c.left) << c.name;
  }
}

// This test sends 100 events of 4096 CRs with no LF. No line is ever produced, and the buffer
// never holds more than kMaxReceivedLineLength + 1 bytes.
TEST(TakeReceivedLinesTest, KeepsNoMoreThanOneLineOfBytesWaiting) {
  std::string buffer;
  ReceiveScan scan;
  Lines lines;
  for (int event = 0; event < 100; ++event) {
    buffer += Bytes(4096, '\r');
    TakeReceivedLines(buffer, scan, lines);
    ASSERT_LE(buffer.size(), kMaxReceivedLineLength + 1);
  }
  EXPECT_TRUE(lines.empty());
}

// The result counts only the lines this call appends: "A" and "" make 2. "earlier" is kept, and
// the unfinished "B" stays in the buffer.
TEST(TakeReceivedLinesTest, CountsTheLinesItAppends) {
  std::string buffer = "\r\nA\r\n \r\nB";
  ReceiveScan scan;
  Lines lines{"earlier"};
  EXPECT_EQ(TakeReceivedLines(buffer, scan, lines), 2);
  EXPECT_EQ(lines, (Lines{"earlier", "A", ""}));
  EXPECT_EQ(buffer, "B");
}

// Each call empties the buffer, and one or more CRs in it count as one request. A request is
// answered with line lineCounter, and the counter then goes up. At "ab\rcd" the counter equals
// kLines (2), so the answer is Finished and the counter stays at 2.
TEST(AnswerSendRequestTest, EachEventWithACrAnswersOneRequest) {
  const int kLines = 2;
  int lineCounter = 0;
  std::string buffer;
  struct Step {
    const char* bytes;
    SendStep step;
    int line;
  };
  const Step steps[] = {
      {"x", SendStep::None, -1},           // no CR: no request
      {"\r", SendStep::SendLine, 0},
      {"\r\r\r", SendStep::SendLine, 1},  // several CRs in one event: one request
      {"ab\rcd", SendStep::Finished, -1},
      {"\r", SendStep::Finished, -1},
  };
  for (const Step& s : steps) {
    buffer += s.bytes;
    const SendAnswer answer = AnswerSendRequest(buffer, lineCounter, kLines);
    EXPECT_EQ(answer.step, s.step) << s.bytes;
    EXPECT_EQ(answer.line, s.line) << s.bytes;
    EXPECT_EQ(buffer, "");
  }
  EXPECT_EQ(lineCounter, 2);
}

// With no lines prepared, the first request already finishes and the counter stays at 0.
TEST(AnswerSendRequestTest, NothingPreparedFinishesAtTheFirstRequest) {
  int lineCounter = 0;
  std::string buffer = "\r";
  EXPECT_EQ(AnswerSendRequest(buffer, lineCounter, 0).step, SendStep::Finished);
  EXPECT_EQ(lineCounter, 0);
}

// The settings ask for ENZ order and feet, yet the values go out with six decimals in the order
// MakeCoord takes them. An empty name is sent as NONAME.
TEST(UploadLinesTest, PointsGoOutInMetresNorthFirstWhateverTheSettings) {
  test::SettingsStub settings;
  settings.coordOrderIndex = 1;  // ENZ
  settings.distUnitIndex = 1;    // US survey foot
  Lines lines;
  BuildCoordUploadLines(
      {MakeCoord("", "", 1.5, -2.25, 1234567.125), MakeCoord("P1", "WALL", 10, 20, 30)}, lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(CoordUploadText(lines[0]), std::string("NONAME \x08 0 1.500000 -2.250000 1234567.125000 0\r\n"));
  EXPECT_EQ(CoordUploadText(lines[1]), "P1 WALL 0 10.000000 20.000000 30.000000 0\r\n");
}

// RoadRowUploadLine joins the cells with a comma after each one, and RoadRowUploadText turns the
// first `passes` commas into blanks. Nine cells give nine commas, and kSecCommaPasses leaves the
// last two. A row with an empty first cell keeps all its commas. A row is trimmed before commas
// change, so " A" loses its blank while "B " keeps it.
TEST(UploadLinesTest, RoadRowsTurnTheirFirstCommasIntoBlanks) {
  const struct {
    const char* name;
    std::vector<std::string> cells;
    int passes;
    std::string wire;
  } cases[] = {
      {"intersection point, 7 cells", {"JD1", "100", "200", "0", "50", "10", "10"}, kPhiCommaPasses,
       "JD1 100 200 0 50 10 10 \r\n"},
      {"element, 9 cells keeps two commas", {"1", "0", "0", "100", "0", "1", "2", "3", "4"}, kSecCommaPasses,
       "1 0 0 100 0 1 2 3,4,\r\n"},
      {"grade break, 5 cells", {"0", "10", "1", "-1", "500"}, kPviCommaPasses, "0 10 1 -1 500 \r\n"},
      {"empty first cell: no comma is replaced", {"", "5", "6"}, kPhiCommaPasses, ",5,6,\r\n"},
      {"empty cells inside become blanks", {"A", "", "B"}, kPhiCommaPasses, "A  B \r\n"},
      {"blanks around a row are trimmed first", {" A", "B "}, kPhiCommaPasses, "A B  \r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoadRowUploadText(RoadRowUploadLine(c.cells), c.passes), c.wire) << c.name;
  }
}

// Trimming removes blanks and tabs at both ends, then CR LF is appended.
TEST(UploadLinesTest, CodesAndStationsAreTrimmed) {
  EXPECT_EQ(TrimmedUploadText("  TREE \t"), "TREE\r\n");
  EXPECT_EQ(TrimmedUploadText(RoadRowUploadLine({"K0+120.5"})), "K0+120.5,\r\n");
}

// The kind of the lines decides the mode: code lists give codes (an empty line counts as a code),
// SC with ENZ gives points, and a job gives records. Comma text is Ignored and leaves the
// prefilled data as it was. When nothing loads the result is NoValidData, but DataMode is still
// set. Codes are never cleared here, which is why one code remains in the last case.
TEST(LoadReceivedLinesTest, ClassifiesWhatArrived) {
  test::SettingsStub settings;
  const struct {
    const char* name;
    Lines lines;
    ReceivedData result;
    int dataMode;
    std::size_t records, coords, codes;
  } cases[] = {
      {"plain code list", {"TREE", "WALL", ""}, ReceivedData::Codes, dmCodes, 0, 0, 3},
      {"colon code list", {"TREE:a:b:c:d:e:f:g:h:i", "POLE:1:2:3:4:5:6:7:8:9"}, ReceivedData::Codes, dmCodes, 0,
       0, 2},
      {"shots with coordinates", {"SC      P1,1.5,C", "ENZ     200,100,5", "SC      P2,0,", "NEZ     1,2,3"},
       ReceivedData::Points, dmCoords, 0, 2, 0},
      {"measurement job",
       {"JOB     J1", "INST    I1", "STA     S1,1.5,C", "XYZ     1,2,3", "SC      P1,1.5,C", "ENZ     1,2,3"},
       ReceivedData::Records, dmRecords, 2, 0, 0},
      {"comma text", {"P1,C,1,2,3", "P2,C,4,5,6"}, ReceivedData::Ignored, dmCodes, 1, 1, 1},
      {"job text that loads nothing", {"JOB     J1", "INST    I1"}, ReceivedData::NoValidData, dmRecords, 0, 0,
       0},
      {"shot lines that do not load", {"SC      P1,x,C", "ENZ     1,2,3"}, ReceivedData::NoValidData, dmCoords, 0,
       0, 1},
  };
  for (const auto& c : cases) {
    WorkingData data;
    data.DataMode = dmCodes;
    // One note record, one "OLD" point and one code are prefilled so each case shows what its load
    // keeps and what it replaces.
    data.Records.resize(1, ZeroedRecord());
    data.Records[0].type = rtNote;
    data.Coords.push_back(MakeCoord("OLD", "", 0, 0, 0));
    data.Codes.resize(1);
    // A receive starts with no records and no points when it would replace them.
    if (c.result != ReceivedData::Ignored) {
      data.ClearRecords();
      data.ClearCoords();
    }
    EXPECT_EQ(LoadReceivedLines(data, c.lines), c.result) << c.name;
    EXPECT_EQ(data.DataMode, c.dataMode) << c.name;
    EXPECT_EQ(data.Records.size(), c.records) << c.name;
    EXPECT_EQ(data.Coords.size(), c.coords) << c.name;
    EXPECT_EQ(data.Codes.size(), c.codes) << c.name;
  }
}

// The ENZ values are read as east, north and height. Points alone give no records and no job name.
TEST(LoadReceivedLinesTest, ReceivedShotsBecomePointsWithTheirValues) {
  test::SettingsStub settings;
  WorkingData data;
  LoadReceivedLines(data, {"SC      P1,1.5,KERB", "ENZ     200.5,100.25,5.125"});
  ASSERT_EQ(data.Coords.size(), 1u);
  EXPECT_EQ(PointNameText(data.Coords[0].name), "P1");
  EXPECT_EQ(CodeText(data.Coords[0].code), "KERB");
  EXPECT_DOUBLE_EQ(data.Coords[0].e, 200.5);
  EXPECT_DOUBLE_EQ(data.Coords[0].n, 100.25);
  EXPECT_DOUBLE_EQ(data.Coords[0].z, 5.125);
  EXPECT_TRUE(data.Records.empty());
  EXPECT_EQ(data.JobName, "");
}

// Only a final record that lacks its lines is dropped, and a trailing blank line does not count
// against it. A single cut record leaves nothing, giving NoValidData. A bad number is not treated
// as a cut: it fails the whole load.
TEST(LoadCutShortLinesTest, DropsOnlyARecordThatLacksItsLines) {
  test::SettingsStub settings;
  const Lines job = {"JOB     J1", "INST    I1", "STA     S1,1.5,", "XYZ     1,2,3", "SC      P1,1.5,",
                     "HVD     0,324000,10", "ENZ     1,2,3"};
  const auto with = [&](std::initializer_list<std::string> more) {
    Lines lines = job;
    lines.insert(lines.end(), more);
    return lines;
  };
  const struct {
    const char* name;
    Lines lines;
    ReceivedData result;
    std::size_t records, coords;
  } cases[] = {
      {"a whole job", job, ReceivedData::Records, 2, 0},
      {"a shot without its observation", with({"SC      P2,1.5,"}), ReceivedData::Records, 2, 0},
      {"a shot without its coordinates, blank line after", with({"SC      P2,1.5,", "HVD     0,1,2", ""}),
       ReceivedData::Records, 2, 0},
      {"points, the last without coordinates", {"SC      P1,0,", "ENZ     1,2,3", "SC      P2,0,"},
       ReceivedData::Points, 0, 1},
      {"a single cut record", {"SC      P1,0,"}, ReceivedData::NoValidData, 0, 0},
      {"a bad number is no cut", with({"SC      P2,1.5,", "ENZ     x,2,3", "NOTE    end"}),
       ReceivedData::NoValidData, 0, 0},
  };
  for (const auto& c : cases) {
    WorkingData data;
    EXPECT_EQ(LoadCutShortLines(data, c.lines), c.result) << c.name;
    EXPECT_EQ(data.Records.size(), c.records) << c.name;
    EXPECT_EQ(data.Coords.size(), c.coords) << c.name;
  }
}

}  // namespace
}  // namespace velmora
