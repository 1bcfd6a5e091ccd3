/*
 * Defines the two edition descriptions with designated initialisers, which must follow Edition's
 * field order. The full edition sets every flag true and uses translation files, while the
 * transfer-only edition sets every flag false and uses built-in texts.
 */
#include "edition/edition.h"

namespace velmora {

const Edition kFullEdition{
    .name = "full",
    .texts = EditionTexts::TranslationFiles,
    .hasRoadWindow = true,
    .hasLanguageSelector = true,
    .hasExitButton = true,
    .hasRoadAndExtraPointViews = true,
    .settingsDialog = {.reloadsWhenShown = true},
    .sessionsWantAChosenPort = true,
    .commitStopsAtFirstFault = true,
    .saveForgetsLastName = true,
    .notesNameShotCodes = true,
    .records = &kFullRecordsEdition,
};

const Edition kTransferOnlyEdition{
    .name = "transfer_only",
    .texts = EditionTexts::BuiltIn,
    .hasRoadWindow = false,
    .hasLanguageSelector = false,
    .hasExitButton = false,
    .hasRoadAndExtraPointViews = false,
    .settingsDialog = {.reloadsWhenShown = false},
    .sessionsWantAChosenPort = false,
    .commitStopsAtFirstFault = false,
    .saveForgetsLastName = false,
    .notesNameShotCodes = false,
    .records = &kTransferOnlyRecordsEdition,
};

}  // namespace velmora
