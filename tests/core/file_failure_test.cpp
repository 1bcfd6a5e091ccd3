/*
 * Checks the texts shown when a file cannot be saved or read: a heading naming the file in code
 * page 936, then a reason line chosen from errno. While a test::KeyTexts is alive, the usual
 * reasons appear as the key names the expected strings show. Without it, the system's strerror
 * wording stands.
 */
#include "toolkit/core/file_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "tests/support/gbk.h"
#include "tests/support/key_texts.h"

namespace velmora {
namespace {

TEST(FileFailure, SaysWhatFailedNamesTheFileAndGivesTheReason) {
  test::KeyTexts texts;
  EXPECT_EQ(SaveFailureText({"/data/测量.gt7", EACCES}),
            "savebtn '" + test::Gbk("/data/测量.gt7") + "'Failure\nreason_permission_denied");
  EXPECT_EQ(ReadFailureText({"/data/job.vqj", ENOENT}), "file_read_error '/data/job.vqj'\nreason_not_found");
  // FailureReasonOf takes the reason back out of the whole text even when the file name itself
  // holds a line break.
  EXPECT_EQ(FailureReasonOf(SaveFailureText({"/data/a\nb.txt", ENOSPC})), "reason_disk_full");
}

TEST(FileFailure, UsualReasonsInTheUsersLanguageAnyOtherAsTheSystemWordsIt) {
  test::KeyTexts texts;
  const std::pair<int, std::string> reasons[] = {
      {EACCES, "reason_permission_denied"}, {EPERM, "reason_permission_denied"}, {ENOSPC, "reason_disk_full"},
      {EDQUOT, "reason_disk_full"},         {EROFS, "reason_read_only"},        {EISDIR, "reason_is_folder"},
      {ENOENT, "reason_not_found"},         {ENOTDIR, "reason_not_found"},      {EIO, std::strerror(EIO)},
  };
  // Errors with no reason of their own, such as EIO, fall back to strerror even while the key
  // texts are loaded.
  for (const auto& [error, text] : reasons) EXPECT_EQ(FailureReasonText(error), text) << error;
}

TEST(FileFailure, WithoutTextsTheSystemsWordsStand) {
  EXPECT_EQ(FailureReasonText(EACCES), std::strerror(EACCES));
}

}  // namespace
}  // namespace velmora
