#pragma once
// One accessor per text key of the translation table (the key lists are in
// settings/lang_keys.h): Lang_<key> hands the text back, LangShow_<key> shows
// it as a notice, LangAsk_<stem> asks it as a question, LangFill_<list> appends
// a selector's items. Every accessor looks its text up at the moment it is
// called, in the language selected then; an absent key gives "".

#include <string>
#include <vector>

#include "settings/lang_keys.h"
#include "settings/language_index.h"
#include "settings/table_texts.h"

namespace velmora {

// A notice: the application title as caption, one OK button.
void ShowText(const std::string& text);
// A question in the confirmation dialog: AnswerConfirm or AnswerCancel.
int AskText(const std::string& text, const std::string& title);

// Filter lists, owned by the table and valid while it lives.
#define VELMORA_DECLARE_FILTER(key) const char* Lang_##key();
VELMORA_FILTER_KEYS(VELMORA_DECLARE_FILTER)
#undef VELMORA_DECLARE_FILTER

// The text of app_title, a blank and the version.
std::string Lang_app_title();

#define VELMORA_DECLARE_TEXT(key) std::string Lang_##key();
VELMORA_TEXT_KEYS(VELMORA_DECLARE_TEXT)
#undef VELMORA_DECLARE_TEXT

#define VELMORA_DECLARE_NOTICE(key) void LangShow_##key();
VELMORA_NOTICE_KEYS(VELMORA_DECLARE_NOTICE)
#undef VELMORA_DECLARE_NOTICE

#define VELMORA_DECLARE_QUESTION(stem) int LangAsk_##stem();
VELMORA_QUESTION_STEMS(VELMORA_DECLARE_QUESTION)
#undef VELMORA_DECLARE_QUESTION

// True only when the user confirmed; callers go on only then.
bool LangAsk_if_overwrite();

// Append the four unit names (the fourth may be empty); the list is not cleared.
void LangFill_ANGLE_UNIT(std::vector<std::string>& list);
void LangFill_DIST_UNIT(std::vector<std::string>& list);

}  // namespace velmora
