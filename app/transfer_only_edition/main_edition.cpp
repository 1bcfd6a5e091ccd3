// The transfer-only edition's rules of the main window and its text dispatch.

#include "app/main_edition.h"
#include "app/main_form.h"
#include "records/open_text_data.h"

namespace velmora {

const MainEdition kMainEdition{
    .sessionsWantAChosenPort = false,
    .commitStopsAtFirstFault = false,
    .saveForgetsLastName = false,
    .notesNameShotCodes = false,
};

// This edition's text dispatch goes by content alone.
bool TForm1::OpenTextData(const std::string& path) { return OpenTextFile(Data, path, path); }

}  // namespace velmora
