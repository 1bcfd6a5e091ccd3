/*
 * Builds a table of rows from VELMORA_TEXT_ROWS and looks texts up through one installed
 * TextSource pointer. BuiltinText reads that table directly. UiText, ShowNotice, Ask and
 * AppendItems go through whichever source is installed at the moment of the call, and give ""
 * while none is. Ask depends on each Question row being followed by its Caption row, which is
 * checked at compile time.
 */
#include "toolkit/core/ui_texts.h"

#include <array>

#include "toolkit/core/code_page.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

struct TextRow {
  TextKind kind;
  std::string_view fileKey;
  const char* chinese;
  const char* english;
};

// Turns an identifier-spelt name back into the translation file's key. For example, "delete_"
// becomes "delete" and "DIST_UNIT_US_Ft" becomes "DIST_UNIT_US-Ft".
constexpr std::string_view FileKeyOf(std::string_view name) {
  // The file's only keys that are not identifiers.
  if (name == "DIST_UNIT_US_Ft") return "DIST_UNIT_US-Ft";
  if (name == "DIST_UNIT_INT_Ft") return "DIST_UNIT_INT-Ft";
  if (name == "delete_") return "delete";
  return name;
}

constexpr TextRow kRows[] = {
#define VELMORA_TEXT_ROW(kind, key, chinese, english) {TextKind::kind, FileKeyOf(#key), chinese, english},
    VELMORA_TEXT_ROWS(VELMORA_TEXT_ROW)
#undef VELMORA_TEXT_ROW
};

constexpr bool EveryQuestionHasItsCaption() {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (kRows[i].kind == TextKind::Question && (i + 1 == std::size(kRows) || kRows[i + 1].kind != TextKind::Caption))
      return false;
  }
  return true;
}
static_assert(EveryQuestionHasItsCaption(), "a Question row is followed by its Caption row");

constexpr TextKey kKeys[] = {
#define VELMORA_TEXT_KEY(kind, key, chinese, english) TextKey::key,
    VELMORA_TEXT_ROWS(VELMORA_TEXT_KEY)
#undef VELMORA_TEXT_KEY
};

// Indexing by the enumerator's value works because kRows and TextKey expand the same rows in the
// same order.
const TextRow& RowOf(TextKey key) { return kRows[static_cast<std::size_t>(key)]; }

const TextSource* installed = nullptr;

}  // namespace

std::span<const TextKey> AllTextKeys() { return kKeys; }

TextKind KindOf(TextKey key) { return RowOf(key).kind; }

std::string_view TextFileKey(TextKey key) { return RowOf(key).fileKey; }

std::string BuiltinText(TextKey key, std::int32_t language) {
  const TextRow& row = RowOf(key);
  // An Own row falls back to Chinese: plane_refused asked for in language 1 has no English, so
  // language becomes 0.
  if (row.kind == TextKind::Own) language = language == 1 && row.english ? 1 : 0;
  const char* text = language == 0 ? row.chinese : language == 1 ? row.english : nullptr;
  return text ? SourceText(text) : std::string();
}

const TextSource* InstallTextSource(const TextSource* source) {
  const TextSource* previous = installed;
  installed = source;
  return previous;
}

std::string UiText(TextKey key) { return installed ? installed->Text(key) : std::string(); }

void ShowNotice(TextKey key) { Dialogs().ShowText(UiText(key)); }

int Ask(TextKey question) {
  // The caption is the enumerator just after the question, which the static_assert above
  // guarantees is a Caption row.
  const auto caption = static_cast<TextKey>(static_cast<std::size_t>(question) + 1);
  return Dialogs().AskText(UiText(question), UiText(caption));
}

void AppendItems(TextKind kind, std::vector<std::string>& list) {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const auto key = static_cast<TextKey>(i);
    // With no source installed, every row of `kind` is appended, each as "".
    if (kRows[i].kind == kind && (!installed || installed->HasItem(key))) list.push_back(UiText(key));
  }
}

}  // namespace velmora
