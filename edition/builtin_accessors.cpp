/*
 * Turns the built-in Chinese/English pairs into the accessors the transfer-only edition calls.
 * Member picks one half of a pair by LanguageIndex, and PickText, ShowText and AskText wrap it for
 * plain text, notices and OK/Cancel questions through Dialogs(). The row table is expanded here
 * with bodies only for Text and Notice rows. app_title gets a function of its own with the
 * version, and each question stem gets one BuiltinAsk_ function built from its _desc and _title
 * pairs. The filter and unit lists are constants outside the table.
 */
#include "edition/builtin_accessors.h"

#include "edition/builtin_pairs.h"
#include "settings/version.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/format.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

// A stored index outside 0 and 1 picks nothing rather than reading past the pair.
const char* Member(const TextPair& pair) {
  if (LanguageIndex != 0 && LanguageIndex != 1) return "";
  return SourceText(pair[static_cast<std::size_t>(LanguageIndex)]).c_str();
}

void AppendMembers(const std::array<TextPair, 3>& items, std::vector<std::string>& list) {
  // The index is checked here once, so an out-of-range language appends nothing at all; calling
  // Member alone would push three empty strings.
  if (LanguageIndex != 0 && LanguageIndex != 1) return;
  for (const TextPair& item : items) list.push_back(Member(item));
}

}  // namespace

std::string PickText(const TextPair& pair) { return Member(pair); }

void ShowText(const TextPair& pair) { Dialogs().ShowText(PickText(pair)); }

int AskText(const TextPair& text, const TextPair& caption) {
  return Dialogs().AskText(PickText(text), PickText(caption));
}

const char* Builtin_OPEN_FILTER() { return Member(builtin::OPEN_FILTER_pair); }
const char* Builtin_SAVE_JOB_FILTER() { return Member(builtin::SAVE_JOB_FILTER_pair); }
const char* Builtin_SAVE_COORD_FILTER() { return Member(builtin::SAVE_COORD_FILTER_pair); }
const char* Builtin_SAVE_CODE_FILTER() { return Member(builtin::SAVE_CODE_FILTER_pair); }

std::string Builtin_app_title() { return Sprintf("%s %s", Member(builtin::app_title_pair), kVersionText); }

// Title and Question rows define nothing here: app_title is written out above with the version,
// and questions are reached only through their stem.
#define VELMORA_BUILTIN_DEFINE_Title(key)
#define VELMORA_BUILTIN_DEFINE_Text(key) \
  std::string Builtin_##key() { return PickText(builtin::key##_pair); }
#define VELMORA_BUILTIN_DEFINE_Notice(key) \
  void BuiltinShow_##key() { ShowText(builtin::key##_pair); }
#define VELMORA_BUILTIN_DEFINE_Question(key)
#define VELMORA_BUILTIN_DEFINE(kind, key, chinese, english) VELMORA_BUILTIN_DEFINE_##kind(key)
VELMORA_BUILTIN_PAIRS(VELMORA_BUILTIN_DEFINE)
#undef VELMORA_BUILTIN_DEFINE

#define VELMORA_BUILTIN_DEFINE_QUESTION(stem) \
  int BuiltinAsk_##stem() { return AskText(builtin::stem##_desc_pair, builtin::stem##_title_pair); }
VELMORA_BUILTIN_QUESTION_STEMS(VELMORA_BUILTIN_DEFINE_QUESTION)
#undef VELMORA_BUILTIN_DEFINE_QUESTION

bool BuiltinAsk_if_overwrite() {
  // Any answer other than AnswerConfirm, Cancel included, gives false.
  return AskText(builtin::if_overwrite_desc_pair, builtin::if_overwrite_title_pair) == AnswerConfirm;
}

void BuiltinFill_ANGLE_UNIT(std::vector<std::string>& list) { AppendMembers(builtin::ANGLE_UNITS, list); }
void BuiltinFill_DIST_UNIT(std::vector<std::string>& list) { AppendMembers(builtin::DIST_UNITS, list); }

}  // namespace velmora
