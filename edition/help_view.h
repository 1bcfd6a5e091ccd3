#pragma once
// The built-in help view, the help of an edition without translation files.
// Its HELP.txt, beside the program, holds the Chinese help text, a separator
// of eight "=" and the English help text; further "=" and blanks after a
// separator belong to it, and blanks around each text are dropped.

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/line_file.h"

namespace velmora {

class TMemo;

// The texts between separators, in order. Empty texts before a separator are
// skipped; the text after the last separator always counts, even when empty.
std::vector<std::string> SplitHelpSections(std::string_view text);

// Section `language` (0 Chinese, 1 English); throws std::out_of_range when
// the list has none.
std::string PickHelpSection(const std::vector<std::string>& sections, int language);

// Loads HELP.txt from the program's folder into `memo1` (the main window's
// scratch lines) and shows the section of `language` in `measText`.
// Tells the user (no_helptext) when the file cannot be read, leaving
// `measText` as it was. Returns true when the section is missing or blank,
// which it tells (helptext_damage) only when `tellDamage` is set. The caller
// empties its data sets first.
bool ShowBuiltinHelp(Lines& memo1, TMemo& measText, int language, bool tellDamage = true);

}  // namespace velmora
