#pragma once
// Open and save dialogs with the platform's properties. Execute asks the
// installed UserDialogs (toolkit/core/user_dialogs.h), so tests answer them
// from a script. FileName holds the path as the file system spells it.

#include <string>

namespace velmora {

class TFileDialog {
 public:
  virtual ~TFileDialog() = default;

  std::string Title;
  std::string Filter;  // "description|patterns|..." (file_filter.h)
  int FilterIndex = 1;  // 1-based
  // Appended with "." to a chosen name without extension, under a filter
  // entry that names no extension of its own (user_dialogs.h).
  std::string DefaultExt;
  std::string FileName;

  // True when the user chose a file; FileName and FilterIndex then hold the
  // choice.
  bool Execute();

 protected:
  virtual bool IsSave() const = 0;
};

class TOpenDialog : public TFileDialog {
 protected:
  bool IsSave() const override { return false; }
};

class TSaveDialog : public TFileDialog {
 protected:
  bool IsSave() const override { return true; }
};

}  // namespace velmora
