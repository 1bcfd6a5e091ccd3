#pragma once
// The transfer-only edition's texts: built-in Chinese/English pairs in place
// of the translation table, picked by LanguageIndex (0 Chinese, 1 English;
// any other index gives empty texts and fills nothing). The accessors answer
// the same keys as the full edition's Lang_ accessors, with the prefix
// Builtin in place of Lang; the key table is edition/builtin_table.h.

#include <array>
#include <string>
#include <vector>

#include "edition/builtin_table.h"
#include "settings/language_index.h"

namespace velmora {

// Member 0 the Chinese text, member 1 the English text, both written in
// UTF-8; the accessors hand them out in code page 936.
using TextPair = std::array<const char*, 2>;

// The member of `pair` that LanguageIndex picks.
std::string PickText(const TextPair& pair);
// A notice: the application title as caption, one OK button.
void ShowText(const TextPair& pair);
// An OK/Cancel message box: AnswerConfirm for OK, AnswerCancel otherwise.
int AskText(const TextPair& text, const TextPair& caption);

// Filter lists for file dialogs: "description|patterns|..." literals, whose
// entry order the save dispatch relies on.
const char* Builtin_OPEN_FILTER();
const char* Builtin_SAVE_JOB_FILTER();
const char* Builtin_SAVE_COORD_FILTER();
const char* Builtin_SAVE_CODE_FILTER();

// The text of app_title, a blank and the version.
std::string Builtin_app_title();

#define VELMORA_BUILTIN_DECLARE_Title(key)
#define VELMORA_BUILTIN_DECLARE_Text(key) std::string Builtin_##key();
#define VELMORA_BUILTIN_DECLARE_Notice(key) void BuiltinShow_##key();
#define VELMORA_BUILTIN_DECLARE_Question(key)
#define VELMORA_BUILTIN_DECLARE(kind, key, chinese, english) VELMORA_BUILTIN_DECLARE_##kind(key)
VELMORA_BUILTIN_PAIRS(VELMORA_BUILTIN_DECLARE)
#undef VELMORA_BUILTIN_DECLARE
#undef VELMORA_BUILTIN_DECLARE_Question
#undef VELMORA_BUILTIN_DECLARE_Notice
#undef VELMORA_BUILTIN_DECLARE_Text
#undef VELMORA_BUILTIN_DECLARE_Title

#define VELMORA_BUILTIN_DECLARE_QUESTION(stem) int BuiltinAsk_##stem();
VELMORA_BUILTIN_QUESTION_STEMS(VELMORA_BUILTIN_DECLARE_QUESTION)
#undef VELMORA_BUILTIN_DECLARE_QUESTION

// True only when the user pressed OK; callers go on only then.
bool BuiltinAsk_if_overwrite();

// Append the three unit names of the current language; the list is not cleared.
void BuiltinFill_ANGLE_UNIT(std::vector<std::string>& list);
void BuiltinFill_DIST_UNIT(std::vector<std::string>& list);

}  // namespace velmora
