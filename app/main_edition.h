#pragma once
// The rules in which the two editions' main windows differ. Each edition's
// folder (app/full_edition/, app/transfer_only_edition/) defines kMainEdition
// for its library; the shared members read it.

#include "records/formats/records_edition.h"

namespace velmora {

struct MainEdition {
  // Receive and Send want a port chosen in the selector first.
  bool sessionsWantAChosenPort;
  // Committing the point grid stops at the first row whose coordinate is not
  // a number, and the OK press tells it (wrong_coord_format). Otherwise every
  // such row is told as it is met (wrong_format) and the OK press adds none.
  bool commitStopsAtFirstFault;
  // Every save starts without a proposed file name, not with the last one.
  bool saveForgetsLastName;
  // A NOTE "name:code:..." names the code of a following shot of that name
  // that has none, in the record text.
  bool notesNameShotCodes;
  // The file formats the edition opens and how it writes them.
  const RecordsEdition* records;
};

extern const MainEdition kMainEdition;

}  // namespace velmora
