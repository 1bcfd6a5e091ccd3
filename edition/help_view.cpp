/*
 * Shows help from HELP.txt beside the program: the file is split at runs of '=' into sections, and
 * the section at the language index fills the memo.
 */
#include "edition/help_view.h"

#include <stdexcept>
#include <utility>

#include "toolkit/core/program_path.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/ui/memo.h"

namespace velmora {
namespace {

constexpr std::string_view kSeparator = "========";

bool IsSeparatorTail(char c) { return c == '=' || IsBlankByte(c); }

std::string_view DropSeparatorTail(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsSeparatorTail(text[start])) ++start;
  return text.substr(start);
}

}  // namespace

// The head before each separator is trimmed and kept only if non-empty, while the last piece is
// always kept, even when empty. Example: "A========B" finds the separator at 1, keeps "A", drops
// the '=' run, then adds "B".
std::vector<std::string> SplitHelpSections(std::string_view text) {
  std::vector<std::string> sections;
  for (std::size_t separator = text.find(kSeparator); separator != std::string_view::npos;
       separator = text.find(kSeparator)) {
    std::string head = Trim(text.substr(0, separator));
    if (!head.empty()) sections.push_back(std::move(head));
    text = DropSeparatorTail(text.substr(separator));
  }
  sections.push_back(Trim(DropSeparatorTail(Trim(text))));
  return sections;
}

// A negative index or one past the end throws, for example language 1 with a single-section file.
std::string PickHelpSection(const std::vector<std::string>& sections, int language) {
  if (language < 0 || static_cast<std::size_t>(language) >= sections.size())
    throw std::out_of_range("List index out of bounds (" + std::to_string(language) + ")");
  return sections[static_cast<std::size_t>(language)];
}

bool ShowBuiltinHelp(Lines& memo1, TMemo& measText, int language, bool tellDamage) {
  memo1.clear();
  Expected<Lines, FileFault> help = LoadLines(ProgramFolder() + "HELP.txt");
  // On a load fault memo1 stays cleared, measText is untouched, and the result is false.
  if (!help) {
    ShowNotice(TextKey::no_helptext);
    return false;
  }
  memo1 = std::move(*help);
  measText.Lines().Clear();
  std::string text;
  for (const std::string& line : memo1) text.append(line).append("\r\n");

  // A missing section (the throw) and a section blank after trimming both count as damaged. The
  // notice waits on tellDamage, but the return value reports damage either way.
  bool damaged = false;
  try {
    measText.Lines().SetText(PickHelpSection(SplitHelpSections(text), language));
    damaged = Trim(measText.Lines().Text()).empty();
  } catch (const std::out_of_range&) {
    damaged = true;
  }
  if (damaged && tellDamage) ShowNotice(TextKey::helptext_damage);
  measText.ScrollToTop();
  return damaged;
}

}  // namespace velmora
