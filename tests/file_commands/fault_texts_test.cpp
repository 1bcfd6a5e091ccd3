/*
 * Checks that each fault enumeration maps to its text key or fixed message, and that
 * ShowFormatFault turns each FormatFault kind into the dialogs the user sees. With test::KeyTexts
 * in place, the expected strings are the keys themselves, while job-text answers give fixed
 * English messages. The scripted dialogs record each shown item as its kind, text and caption.
 */
#include "app/file_commands_faults.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/key_texts.h"
#include "tests/support/scripted_dialogs.h"

namespace velmora {
namespace {

TEST(FaultTexts, EveryFaultHasItsText) {
  test::KeyTexts texts;
  const std::pair<SniffFault, const char*> sniffed[] = {
      {SniffFault::CannotOpen, "file_unable_open"},
      {SniffFault::Empty, "file_is_empty"},
      {SniffFault::ReadError, "file_read_error"},
  };
  for (const auto& [fault, text] : sniffed) EXPECT_EQ(SniffFaultText(fault), text);

  const std::pair<ReaderResult, const char*> read[] = {
      {rrNotExist, "file_not_exist"},       {rrEmpty, "file_is_empty"}, {rrReadError, "file_read_error"},
      {rrUndefinedType, "file_undefined_type"}, {rrBadData, "file_bad_data"}, {rrWrongFormat, "file_wrong_format"},
  };
  // The result is streamed so that a failing row names the ReaderResult that broke.
  for (const auto& [result, text] : read) EXPECT_EQ(UiText(ReaderFaultKey(result)), text) << result;

  const std::pair<JobTextAnswer, const char*> loaded[] = {
      {JobTextAnswer::kTooShort, "ERROR: 2 lines expected at least"},
      {JobTextAnswer::kNoGrouping, "ERROR: preprocess lines failed"},
      {JobTextAnswer::kBadRecord, "ERROR: load record item failed"},
  };
  for (const auto& [answer, text] : loaded) EXPECT_EQ(JobTextAnswerText(answer), text);
}

// What the user was shown, one "kind: text (caption)" each.
std::vector<std::string> ShownOf(const ScriptedDialogs& dialogs) {
  std::vector<std::string> shown;
  for (const auto& s : dialogs.shown) shown.push_back(s.kind + ": " + s.text + " (" + s.caption + ")");
  return shown;
}

TEST(FaultTexts, EachFormatFaultShowsItsNotice) {
  test::KeyTexts texts;
  using Kind = FormatFault::Kind;
  // Each case lists every shown item in order; an empty list means nothing at all is shown.
  const struct {
    FormatFault fault;
    std::vector<std::string> shown;
  } cases[] = {
      {{Kind::BlankText}, {"notice: open_empty_file ()"}},
      {{Kind::WrongFormat}, {"notice: wrong_format ()"}},
      {{Kind::Unreadable}, {"notice: file_read_error ()"}},
      {{Kind::NoWriter}, {}},
      {{Kind::MilAngles}, {"notice: gts7_not_support_mil ()"}},
      {{Kind::ReaderFailed, rrUndefinedType}, {"notice: file_undefined_type ()"}},
      {{.kind = Kind::JobTextRefused, .jobText = JobTextAnswer::kTooShort},
       {"box: ERROR: 2 lines expected at least (Error)", "notice: wrong_format ()"}},
  };
  // NoWriter shows nothing, ReaderFailed shows the reader result's own key, and a refused job text
  // shows its message in an error box before the wrong-format notice.
  for (const auto& c : cases) {
    // A fresh ScriptedDialogs for each case captures only that case's output.
    ScriptedDialogs dialogs;
    ShowFormatFault(c.fault);
    // The kind is cast to int so that a failure prints which case it was.
    EXPECT_EQ(ShownOf(dialogs), c.shown) << static_cast<int>(c.fault.kind);
  }
}

}  // namespace
}  // namespace velmora
