/*
 * A non-root process returns at once with whyNot_ empty, so Active() is true without any switch.
 * Root saves its supplementary groups before replacing them, so SwitchBack can restore them. It
 * keeps 0 as the saved user and group id, which lets it return to root later.
 */
#include "tests/support/unprivileged_user.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velmora::test {

UnprivilegedUser::UnprivilegedUser() {
  if (::geteuid() != 0) return;
  const passwd* user = ::getpwnam("nobody");
  if (!user || user->pw_uid == 0) {
    whyNot_ = "there is no user \"nobody\" to switch to";
    return;
  }
  const int count = ::getgroups(0, nullptr);
  groups_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  if (count < 0 || ::getgroups(count, groups_.data()) != count) {
    whyNot_ = std::string("cannot read the supplementary groups: ") + std::strerror(errno);
    return;
  }
  const gid_t group = user->pw_gid;
  // Groups change before the user id because, once the effective id is nobody, setgroups and
  // setresgid would be refused. A partial switch is undone at once.
  if (::setgroups(1, &group) != 0 || ::setresgid(group, group, 0) != 0 ||
      ::setresuid(user->pw_uid, user->pw_uid, 0) != 0) {
    whyNot_ = std::string("cannot switch to the user \"nobody\": ") + std::strerror(errno);
    SwitchBack();
    return;
  }
  switched_ = true;
}

UnprivilegedUser::~UnprivilegedUser() {
  if (switched_) SwitchBack();
}

// The effective id is restored first, since the group calls that follow need root privileges.
void UnprivilegedUser::SwitchBack() {
  // Going on as the wrong user would make every later test meaningless.
  if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0)
    std::abort();
}

}  // namespace velmora::test
