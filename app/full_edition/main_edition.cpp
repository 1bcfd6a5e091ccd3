// The full edition's rules of the main window.

#include "app/main_edition.h"

namespace velmora {

const MainEdition kMainEdition{
    .sessionsWantAChosenPort = true,
    .commitStopsAtFirstFault = true,
    .saveForgetsLastName = true,
    .notesNameShotCodes = true,
    .records = &kFullRecordsEdition,
};

}  // namespace velmora
