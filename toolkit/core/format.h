#pragma once
// printf-style formatting that ignores LC_NUMERIC: "%.4f" always writes ".".

#include <cstdarg>
#include <string>

namespace velmora {

std::string Sprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends to `out`, so a writer can format many lines into one reused buffer.
void AppendSprintf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AppendVSprintf(std::string& out, const char* format, va_list args);

}  // namespace velmora
