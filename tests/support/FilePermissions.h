// Real file permissions for tests that run as root (the developers' and
// CI's machines do): root reads and writes whatever the mode bits say,
// through two capabilities. While a PermissionsApply lives, the calling
// thread holds neither, so that a file of mode 000 cannot be read, as for
// any user. A test process that is not root needs nothing of this.
//
// Header-only, like the other helpers that tests share.
#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class PermissionsApply {
public:
    PermissionsApply()
    {
        if (!read(m_saved))
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~(bit(CAP_DAC_OVERRIDE) | bit(CAP_DAC_READ_SEARCH));
        m_changed = write(reduced);
    }
    ~PermissionsApply()
    {
        if (m_changed)
            write(m_saved);
    }
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

    // For a child about to run a program: takes the two capabilities out of
    // the bounding set, so that the program does not get them back when it
    // starts as root. Irreversible for the calling process.
    static void dropForPrograms()
    {
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }

private:
    static unsigned bit(int capability) { return 1u << capability; }
    static bool read(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool write(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct m_saved[2] = {};
    bool m_changed = false;
};

} // namespace testsupport
