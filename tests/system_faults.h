#pragma once
// Faults a test can make for real on Linux, for this thread only: a private mount
// namespace with a tiny or read-only file system, and root's rights to bypass permissions
// lowered. Where a test cannot have them (not root, not Linux) it skips those rows.

#include <QFile>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
// While it lives, this thread is in a mount namespace of its own, private all the way
// down: what it mounts no other process sees, and it is gone once the thread is back.
class PrivateMounts
{
public:
    PrivateMounts()
        : m_home(open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC))
        , m_root(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
        , m_workingFolder(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_home < 0 || m_root < 0 || m_workingFolder < 0 || unshare(CLONE_NEWNS) != 0)
            return;
        m_entered = true;
        m_ready = mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }
    ~PrivateMounts()
    {
        // Entering a mount namespace moves the root and the working folder to the
        // namespace's root: both are put back. Inside a chroot (a container's build) the
        // namespace's root is the host's, and a process left there reads the host's /proc,
        // where its own threads are not found (LeakSanitizer then waits for them forever).
        if (m_entered
            && (setns(m_home, CLONE_NEWNS) != 0 || fchdir(m_root) != 0 || chroot(".") != 0
                || fchdir(m_workingFolder) != 0))
            qFatal("could not return to the original mount namespace and root");
        struct stat before, now;
        if (m_entered && (fstat(m_root, &before) != 0 || stat("/", &now) != 0 || before.st_dev != now.st_dev
                          || before.st_ino != now.st_ino))
            qFatal("the thread's root is not the one it had before its mount namespace");
        for (int fd : {m_home, m_root, m_workingFolder}) {
            if (fd >= 0)
                close(fd);
        }
    }
    PrivateMounts(const PrivateMounts &) = delete;
    PrivateMounts &operator=(const PrivateMounts &) = delete;

    bool ready() const { return m_ready; }
    bool mountSmallFileSystem(const QString &folder)
    {
        return m_ready && mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    bool makeReadOnly(const QString &folder)
    {
        return mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    int m_home;
    int m_root;
    int m_workingFolder;
    bool m_entered = false;
    bool m_ready = false;
};

// While it lives, this thread reads and writes only what permissions allow, root or not
// (CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH lowered): a read-only folder stops it as it
// stops everyone else.
class PermissionsBind
{
public:
    PermissionsBind()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionsBind()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionsBind(const PermissionsBind &) = delete;
    PermissionsBind &operator=(const PermissionsBind &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};
#endif
