// AddressSanitizer's settings for every fuzz target; ASAN_OPTIONS still
// overrides them.
//
// A freed block waits in quarantine so that a later use of it is caught. One
// input frees far less than 16 MB, so a use after free within an input is
// still caught; the default 256 MB makes each input take fresh pages from the
// system, which costs a third of the time of a small input.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
