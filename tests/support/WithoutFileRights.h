// SPDX-License-Identifier: GPL-3.0-or-later
// While alive, the calling thread is bound by the files' modes even when it runs as
// root (as CI does): the rights to pass over them leave its effective capabilities,
// and come back at the end; access() is made to check with those too (as root it
// would take the permitted ones). Failure paths of unreadable and unwritable files are
// then tested for real, with no second user.
#pragma once

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

class WithoutFileRights {
 public:
  WithoutFileRights() : m_securebits(::prctl(PR_GET_SECUREBITS)) {
    if (m_securebits >= 0) ::prctl(PR_SET_SECUREBITS, m_securebits | SECBIT_NO_SETUID_FIXUP);
    m_saved = Get();
    __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
    lowered[0].effective &= ~kFileRights;
    Set(lowered);
  }
  ~WithoutFileRights() {
    Set(m_saved.data);
    if (m_securebits >= 0) ::prctl(PR_SET_SECUREBITS, m_securebits);
  }
  WithoutFileRights(const WithoutFileRights&) = delete;
  WithoutFileRights& operator=(const WithoutFileRights&) = delete;

 private:
  static constexpr __u32 kFileRights =
      (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
  struct Data {
    __user_cap_data_struct data[2]{};
    const __user_cap_data_struct& operator[](int i) const { return data[i]; }
  };

  static Data Get() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Data data;
    ::syscall(SYS_capget, &header, data.data);
    return data;
  }
  static void Set(const __user_cap_data_struct* data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    ::syscall(SYS_capset, &header, data);
  }

  int m_securebits;
  Data m_saved;
};
