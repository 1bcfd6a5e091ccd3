// The full edition's rules of the main window and its text dispatch.

#include "app/main_edition.h"
#include "app/main_form.h"
#include "records/open_text_data.h"

namespace velmora {

const MainEdition kMainEdition{
    .sessionsWantAChosenPort = true,
    .commitStopsAtFirstFault = true,
    .saveForgetsLastName = true,
    .notesNameShotCodes = true,
};

// The road tables are told apart by the file name's extension.
bool TForm1::OpenTextData(const std::string& path) { return OpenTextFile(Data, path, path); }

}  // namespace velmora
