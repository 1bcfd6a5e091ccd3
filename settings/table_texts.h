#pragma once
// The full edition's texts (toolkit/core/ui_texts.h): the translation table's
// text of each key in the language selected at the moment of the call; a key
// missing in the file gives "". The rows the file has no key for (Own) are the
// built-in texts in the language of LanguageIndex.

namespace velmora {

class TranslationTable;

// The table every text is read from (not owned). The main window sets it
// right after building the table and clears it (nullptr) before the table
// goes; without a table every text is "".
void SetLanguageTable(TranslationTable* table);
TranslationTable* LanguageTable();

}  // namespace velmora
