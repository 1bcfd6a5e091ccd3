// The transfer-only edition.

#include "app/start_up.h"
#include "edition/edition.h"

// Runs the program as the transfer-only edition and returns its exit code.
int main(int argc, char** argv) { return velmora::RunProgram(argc, argv, velmora::kTransferOnlyEdition); }
