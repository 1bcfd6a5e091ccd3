// The transfer-only edition's rules of the main window.

#include "app/main_edition.h"

namespace velmora {

const MainEdition kMainEdition{
    .sessionsWantAChosenPort = false,
    .commitStopsAtFirstFault = false,
    .saveForgetsLastName = false,
    .notesNameShotCodes = false,
    .records = &kTransferOnlyRecordsEdition,
};

}  // namespace velmora
