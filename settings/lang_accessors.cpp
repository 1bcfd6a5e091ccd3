/*
 * Defines the Lang_ accessors that the key lists of table_texts expand into. Each text, filter,
 * notice or question looks up its own key name in the current language table. A question takes its
 * stem's _desc text and _title caption and goes to the user dialogs. Without a language table,
 * every lookup yields an empty string.
 */
#include "settings/lang_accessors.h"

#include <string_view>

#include "settings/table_texts.h"
#include "settings/translation_table.h"
#include "settings/version.h"
#include "toolkit/core/format.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

// The static empty string keeps the returned reference valid when no language table is loaded.
const std::string& TextOf(std::string_view key) {
  static const std::string none;
  return LanguageTable() ? LanguageTable()->TextRef(key) : none;
}

// For example, the stem "if_overwrite" asks the text of if_overwrite_desc under the caption of
// if_overwrite_title.
int AskStem(const std::string& stem) { return AskText(TextOf(stem + "_desc"), TextOf(stem + "_title")); }

}  // namespace

void ShowText(const std::string& text) { Dialogs().ShowText(text); }

int AskText(const std::string& text, const std::string& title) { return Dialogs().AskText(text, title); }

#define VELMORA_DEFINE_FILTER(key) \
  const char* Lang_##key() { return TextOf(#key).c_str(); }
VELMORA_FILTER_KEYS(VELMORA_DEFINE_FILTER)
#undef VELMORA_DEFINE_FILTER

std::string Lang_app_title() { return Sprintf("%s %s", TextOf("app_title").c_str(), kVersionText); }

#define VELMORA_DEFINE_TEXT(key) \
  std::string Lang_##key() { return TextOf(#key); }
VELMORA_TEXT_KEYS(VELMORA_DEFINE_TEXT)
#undef VELMORA_DEFINE_TEXT

#define VELMORA_DEFINE_NOTICE(key) \
  void LangShow_##key() { ShowText(TextOf(#key)); }
VELMORA_NOTICE_KEYS(VELMORA_DEFINE_NOTICE)
#undef VELMORA_DEFINE_NOTICE

#define VELMORA_DEFINE_QUESTION(stem) \
  int LangAsk_##stem() { return AskStem(#stem); }
VELMORA_QUESTION_STEMS(VELMORA_DEFINE_QUESTION)
#undef VELMORA_DEFINE_QUESTION

bool LangAsk_if_overwrite() { return AskStem("if_overwrite") == AnswerConfirm; }

// Each expanded key appends its text, so a filled list keeps the order of its key list.
#define VELMORA_APPEND_TEXT(key) list.push_back(TextOf(key));
void LangFill_ANGLE_UNIT(std::vector<std::string>& list) { VELMORA_ANGLE_UNIT_KEYS(VELMORA_APPEND_TEXT) }
void LangFill_DIST_UNIT(std::vector<std::string>& list) { VELMORA_DIST_UNIT_KEYS(VELMORA_APPEND_TEXT) }
#undef VELMORA_APPEND_TEXT

}  // namespace velmora
