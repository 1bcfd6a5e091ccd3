// The transfer-only edition (built with VELMORA_TRANSFER_EDITION).

#include "app/start_up.h"

int main(int argc, char** argv) { return velmora::RunProgram(argc, argv); }
