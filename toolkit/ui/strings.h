#pragma once
// The platform's string list as components expose it (a combo box's Items, a
// memo's Lines): lines of code page 936 bytes.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TStrings {
 public:
  virtual ~TStrings() = default;

  virtual int Count() const = 0;
  // Throws std::out_of_range outside 0 .. Count() - 1.
  virtual std::string Strings(int index) const = 0;
  // Returns the index of the new line.
  virtual int Add(const std::string& line) = 0;
  virtual void Clear() = 0;
  // Replaces every line at once.
  virtual void Assign(std::vector<std::string> lines) = 0;

  std::string operator[](int index) const { return Strings(index); }
  std::vector<std::string> ToVector() const;
  int IndexOf(std::string_view line) const;  // -1 when absent
  // Every line followed by CR LF.
  std::string Text() const;
  // Splits at CR LF, CR or LF; a final line break adds no line.
  void SetText(std::string_view text);
};

}  // namespace velmora
