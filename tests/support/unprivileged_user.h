#pragma once
// Runs the test's process as a user without privileges while an object of
// this class lives, so that permissions are checked as for the people who
// use the program. Root switches its real and effective ids to "nobody" and
// keeps root as its saved id to switch back; any other user already is one.

#include <sys/types.h>

#include <string>
#include <vector>

namespace velmora::test {

class UnprivilegedUser {
 public:
  UnprivilegedUser();
  ~UnprivilegedUser();
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

  // False when root could not switch; WhyNot() then says why.
  bool Active() const { return whyNot_.empty(); }
  const std::string& WhyNot() const { return whyNot_; }

 private:
  void SwitchBack();

  std::vector<gid_t> groups_;
  bool switched_ = false;
  std::string whyNot_;
};

}  // namespace velmora::test
