// A saved file stays the file it was: its owner, group, mode, ACLs, extended attributes,
// hard links, and a symbolic link to it stays a link. A save that cannot be made says why,
// naming the real cause (the folder, the file, the disk), and leaves the earlier file as
// it was with nothing beside it, nor in the cache folder where backups may go.
//
// All of it for real: other owners are set with chown, a full disk is a tiny tmpfs in a
// mount namespace of this thread's own, a read-only folder stops root once its right to
// write anyway is dropped for the thread, and a user other than root is this thread acting
// as nobody. Those rows need root on Linux and skip elsewhere.

#include "document/save_file.h"
#include "file_bytes.h"
#include "system_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#ifdef Q_OS_LINUX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QByteArray kEarlier = "旧的:\n  Id: STONE\n";

using test::entries;
using test::readBytes;
using test::writeBytes;

#ifdef Q_OS_LINUX
bool isRoot()
{
    return geteuid() == 0;
}

// All that a file is beyond its bytes, as text to compare: owner, group, mode, names (hard
// links) and extended attributes, POSIX ACLs among them.
QString identityOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (stat(name.constData(), &status) != 0)
        return u"missing"_s;
    QString identity = u"owner %1, group %2, mode %3, links %4"_s.arg(status.st_uid)
                           .arg(status.st_gid)
                           .arg(QString::number(status.st_mode & 07777, 8))
                           .arg(status.st_nlink);
    QByteArray names(65536, '\0');
    const ssize_t size = listxattr(name.constData(), names.data(), size_t(names.size()));
    QList<QByteArray> attributes = names.left(qMax<ssize_t>(size, 0)).split('\0');
    attributes.removeAll(QByteArray());
    std::sort(attributes.begin(), attributes.end());
    for (const QByteArray &attribute : attributes) {
        QByteArray value(65536, '\0');
        const ssize_t length = getxattr(name.constData(), attribute.constData(), value.data(), size_t(value.size()));
        identity += u", %1=%2"_s.arg(QString::fromLatin1(attribute), QString::fromLatin1(value.left(length).toHex()));
    }
    return identity;
}

// A POSIX ACL as the kernel stores it in system.posix_acl_access and _default: a version,
// then entries of tag, permissions and user or group, in the order of their tags.
QByteArray aclGivingNobody(int nobodyPermissions)
{
    enum : quint16 { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20 };
    constexpr quint32 kNoId = 0xffffffff;
    QByteArray acl;
    const auto add32 = [&acl](quint32 value) { acl.append(reinterpret_cast<const char *>(&value), 4); };
    const auto entry = [&](quint16 tag, quint16 permissions, quint32 id) {
        acl.append(reinterpret_cast<const char *>(&tag), 2);
        acl.append(reinterpret_cast<const char *>(&permissions), 2);
        add32(id);
    };
    add32(2);
    entry(UserObj, 7, kNoId);
    entry(User, quint16(nobodyPermissions), 65534);
    entry(GroupObj, 5, kNoId);
    entry(Mask, 7, kNoId);
    entry(Other, 0, kNoId);
    return acl;
}

// The attribute set on path; false (errno says why) where the file system refuses.
bool setAttribute(const QString &path, const char *name, const QByteArray &value)
{
    return setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

// While it lives, this thread acts as another user and group, with no other groups (the
// system call for this thread only, not glibc's, which changes every thread). Going back
// to root is allowed, as the real and saved user stay root.
class ActingAs
{
public:
    ActingAs(uid_t user, gid_t group)
    {
        m_groupCount = getgroups(int(std::size(m_groups)), m_groups);
        m_acting = m_groupCount >= 0 && syscall(SYS_setgroups, 0, nullptr) == 0
            && syscall(SYS_setresgid, -1, group, -1) == 0 && syscall(SYS_setresuid, -1, user, -1) == 0;
    }
    ~ActingAs()
    {
        if (m_groupCount >= 0
            && (syscall(SYS_setresuid, -1, 0, -1) != 0 || syscall(SYS_setresgid, -1, 0, -1) != 0
                || syscall(SYS_setgroups, m_groupCount, m_groups) != 0))
            qFatal("could not act as root again");
    }
    ActingAs(const ActingAs &) = delete;
    ActingAs &operator=(const ActingAs &) = delete;

    bool acting() const { return m_acting; }

private:
    gid_t m_groups[256];
    int m_groupCount = -1;
    bool m_acting = false;
};
#endif

enum class Case {
    PlainFile,
    OtherOwner,
    GroupMember,
    ForeignGroup,
    HardLink,
    UserAttribute,
    Acl,
    FolderDefaultAcl,
    ReadOnlyFolder,
    SymbolicLink,
    LinkToNoFileYet,
    ReadOnlyFile,
    NewFileInReadOnlyFolder,
    DiskFull,
    DiskFullInPlace,
};

} // namespace

Q_DECLARE_METATYPE(Case)

class SaveFileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void savedFileStaysWhatItWas_data();
    void savedFileStaysWhatItWas();
    void refusedSaveSaysWhyAndLeavesTheFile_data();
    void refusedSaveSaysWhyAndLeavesTheFile();

private:
    // Makes the file system and rights of the case around m_path; false (and a skip or a
    // failure recorded) where that cannot be done here.
    bool arrange(Case which);
    bool nothingLeftBehind(const QStringList &folderBefore, const QStringList &cacheBefore);

    std::optional<QTemporaryDir> m_dir;
    QString m_folder, m_path, m_linked, m_cache;
#ifdef Q_OS_LINUX
    std::optional<PrivateMounts> m_mounts;
    std::optional<PermissionsBind> m_permissions;
#endif
};

void SaveFileTest::initTestCase()
{
    // Backups that cannot be made beside the file go to the cache folder: the test's own.
    QStandardPaths::setTestModeEnabled(true);
    m_cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QVERIFY(!m_cache.isEmpty());
}

void SaveFileTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(u"place"_s);
    QVERIFY(QDir().mkpath(m_folder));
    m_path = m_folder + u"/items.yml"_s;
    m_linked.clear();
}

void SaveFileTest::cleanup()
{
#ifdef Q_OS_LINUX
    m_permissions.reset();
    m_mounts.reset();
#endif
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_dir.reset();
}

bool SaveFileTest::arrange(Case which)
{
    const auto fail = [](const char *what) {
        QTest::qFail(what, __FILE__, __LINE__);
        return false;
    };
    const auto skip = [](const char *why) {
        QTest::qSkip(why, __FILE__, __LINE__);
        return false;
    };
    // The earlier file; a full disk's is made on the small file system, a link's elsewhere.
    const bool earlierAtPath = which != Case::NewFileInReadOnlyFolder && which != Case::SymbolicLink
        && which != Case::LinkToNoFileYet && which != Case::DiskFull && which != Case::DiskFullInPlace;
    if (earlierAtPath && !writeBytes(m_path, kEarlier))
        return fail("write the earlier file");
    if (which == Case::PlainFile)
        return true;
#ifndef Q_OS_LINUX
    if (which == Case::ReadOnlyFile)
        return QFile::setPermissions(m_path, QFile::ReadOwner) || fail("make the file read-only");
    return skip("the case is made with Linux's own means");
#else
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray folder = QFile::encodeName(m_folder);
    const QString elsewhere = m_dir->filePath(u"elsewhere"_s);
    switch (which) {
    case Case::PlainFile:
        return true;
    case Case::OtherOwner:
        if (!isRoot())
            return skip("needs root: only root gives a file to another user");
        return (chown(path.constData(), 65534, 65534) == 0 && chmod(path.constData(), 0640) == 0)
            || fail("chown nobody:nogroup");
    case Case::GroupMember:
    case Case::ForeignGroup:
        if (!isRoot())
            return skip("needs root: to act as another user");
        if (!getpwuid(65534) || !getgrgid(65534))
            return skip("needs the user nobody and the group nogroup (65534)");
        if (chmod(QFile::encodeName(m_dir->path()).constData(), 0755) != 0)
            return fail("chmod");
        if (which == Case::GroupMember) {
            // A file shared by a group: root's, group nogroup, which may write it and the folder.
            return (chown(folder.constData(), 0, 65534) == 0 && chmod(folder.constData(), 0775) == 0
                    && chown(path.constData(), 0, 65534) == 0 && chmod(path.constData(), 0664) == 0)
                || fail("chown root:nogroup");
        }
        // nobody's own file and folder, the file of group root, which nobody is not in.
        return (chown(folder.constData(), 65534, 65534) == 0 && chown(path.constData(), 65534, 0) == 0
                && chmod(path.constData(), 0644) == 0)
            || fail("chown nobody:root");
    case Case::HardLink:
        m_linked = m_folder + u"/also.yml"_s;
        return link(path.constData(), QFile::encodeName(m_linked).constData()) == 0 || fail("link");
    case Case::UserAttribute:
        if (!setAttribute(m_path, "user.test", "kept"))
            return errno == ENOTSUP ? skip("the file system has no extended attributes") : fail("setxattr");
        return true;
    case Case::Acl:
        if (!setAttribute(m_path, "system.posix_acl_access", aclGivingNobody(4)))
            return errno == ENOTSUP ? skip("the file system has no POSIX ACLs") : fail("set an ACL");
        return true;
    case Case::FolderDefaultAcl:
        // The file has no ACL; a file made in the folder now gets one.
        if (!setAttribute(m_folder, "system.posix_acl_default", aclGivingNobody(6)))
            return errno == ENOTSUP ? skip("the file system has no POSIX ACLs") : fail("set a default ACL");
        return true;
    case Case::SymbolicLink:
    case Case::LinkToNoFileYet: {
        // The link is in the folder; the file is in another, where the bytes must go.
        const QString real = elsewhere + u"/real.yml"_s;
        if (!QDir().mkpath(elsewhere))
            return fail("mkpath");
        if (which == Case::SymbolicLink && !writeBytes(real, kEarlier))
            return fail("write the link's file");
        m_linked = real;
        return symlink("../elsewhere/real.yml", path.constData()) == 0 || fail("symlink");
    }
    case Case::ReadOnlyFolder:
    case Case::ReadOnlyFile:
    case Case::NewFileInReadOnlyFolder: {
        const QString made = which == Case::ReadOnlyFile ? m_path : m_folder;
        if (!QFile::setPermissions(made, which == Case::ReadOnlyFile ? QFile::ReadOwner : QFile::ReadOwner | QFile::ExeOwner))
            return fail("chmod");
        m_permissions.emplace();
        // Whether this thread is held by permissions now, root or not.
        const bool bypassed = which == Case::ReadOnlyFile ? QFile(m_path).open(QIODevice::Append)
                                                          : writeBytes(m_folder + u"/probe"_s, "x");
        return !bypassed || skip("needs root's right to write anyway dropped for this thread");
    }
    case Case::DiskFull:
    case Case::DiskFullInPlace: {
        m_mounts.emplace();
        if (!m_mounts->ready() || !m_mounts->mountSmallFileSystem(m_folder))
            return skip("needs a mount namespace of its own (root on Linux)");
        if (!writeBytes(m_path, kEarlier))
            return fail("write the earlier file");
        if (which == Case::DiskFullInPlace) {
            m_linked = m_folder + u"/also.yml"_s;
            if (link(path.constData(), QFile::encodeName(m_linked).constData()) != 0)
                return fail("link");
        }
        QFile filler(m_folder + u"/filler"_s);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail("open the filler");
        const QByteArray page(4096, 'f');
        for (int pages = 0; filler.write(page) == page.size();) {
            if (++pages > 64) // the file system holds 16
                return fail("the file system is not full");
        }
        return true;
    }
    }
    return true;
#endif
}

bool SaveFileTest::nothingLeftBehind(const QStringList &folderBefore, const QStringList &cacheBefore)
{
    [&] {
        QCOMPARE(entries(m_folder), folderBefore);
        QCOMPARE(entries(m_cache), cacheBefore);
    }();
    return !QTest::currentTestFailed();
}

void SaveFileTest::savedFileStaysWhatItWas_data()
{
    QTest::addColumn<Case>("which");
    QTest::newRow("a plain file") << Case::PlainFile;
    QTest::newRow("another owner and group (0640), saved by root") << Case::OtherOwner;
    QTest::newRow("a group's file (0664), saved by a member") << Case::GroupMember;
    QTest::newRow("the user's file of a group the user is not in") << Case::ForeignGroup;
    QTest::newRow("a hard link") << Case::HardLink;
    QTest::newRow("an extended attribute") << Case::UserAttribute;
    QTest::newRow("a POSIX ACL") << Case::Acl;
    QTest::newRow("no ACL, in a folder giving new files one") << Case::FolderDefaultAcl;
    QTest::newRow("a writable file in a read-only folder") << Case::ReadOnlyFolder;
    QTest::newRow("a symbolic link") << Case::SymbolicLink;
    QTest::newRow("a symbolic link to no file yet") << Case::LinkToNoFileYet;
}

void SaveFileTest::savedFileStaysWhatItWas()
{
    QFETCH(Case, which);
    if (!arrange(which))
        return;
    const QByteArray bytes = "新的:\n  Id: DIAMOND_SWORD\n" + QByteArray(20000, 'x');
    // The file the bytes go to: the file at m_path, or the link's file.
    const QString file = which == Case::SymbolicLink || which == Case::LinkToNoFileYet ? m_linked : m_path;
    const QStringList folderBefore = entries(m_folder);
    const QStringList cacheBefore = entries(m_cache);
    const QDateTime folderChanged = QFileInfo(m_folder).lastModified();
#ifdef Q_OS_LINUX
    const QString identity = identityOf(file);
    const QString linkTarget = QFileInfo(m_path).symLinkTarget();
    std::optional<ActingAs> actingAsNobody;
    if (which == Case::GroupMember || which == Case::ForeignGroup) {
        actingAsNobody.emplace(65534, 65534);
        QVERIFY(actingAsNobody->acting());
    }
#endif

    const std::optional<QString> result = document::SaveFile(m_path, bytes);

#ifdef Q_OS_LINUX
    actingAsNobody.reset();
#endif
    QCOMPARE(result, std::nullopt);
    QCOMPARE(readBytes(file), bytes);
    if (which == Case::HardLink)
        QCOMPARE(readBytes(m_linked), bytes);
    QVERIFY(nothingLeftBehind(folderBefore, cacheBefore));
    if (which == Case::ReadOnlyFolder)
        QCOMPARE(QFileInfo(m_folder).lastModified(), folderChanged);
#ifdef Q_OS_LINUX
    if (which != Case::LinkToNoFileYet)
        QCOMPARE(identityOf(file), identity);
    if (which == Case::SymbolicLink || which == Case::LinkToNoFileYet) {
        QVERIFY(QFileInfo(m_path).isSymLink());
        QCOMPARE(QFileInfo(m_path).symLinkTarget(), linkTarget);
    }
#endif
}

void SaveFileTest::refusedSaveSaysWhyAndLeavesTheFile_data()
{
    QTest::addColumn<Case>("which");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a read-only file") << Case::ReadOnlyFile << u"文件是只读的"_s;
    QTest::newRow("a new file in a read-only folder") << Case::NewFileInReadOnlyFolder << u"文件夹是只读的"_s;
    QTest::newRow("a full disk") << Case::DiskFull << u"磁盘已满"_s;
    // Written in place: the backup finds no room beside the file and goes to the cache
    // folder; the write fails midway and the earlier bytes go back.
    QTest::newRow("a full disk, a hard-linked file") << Case::DiskFullInPlace << u"磁盘已满"_s;
}

void SaveFileTest::refusedSaveSaysWhyAndLeavesTheFile()
{
    QFETCH(Case, which);
    QFETCH(QString, reason);
    if (!arrange(which))
        return;
    const QByteArray bytes = "新的:\n  Id: DIAMOND_SWORD\n" + QByteArray(20000, 'x');
    const bool earlierFile = which != Case::NewFileInReadOnlyFolder;
    const QStringList folderBefore = entries(m_folder);
    const QStringList cacheBefore = entries(m_cache);
#ifdef Q_OS_LINUX
    const QString identity = identityOf(m_path);
#endif

    const std::optional<QString> result = document::SaveFile(m_path, bytes);

    QVERIFY(result);
    const QString start = u"无法保存到「%1」：%2。（"_s.arg(QDir::toNativeSeparators(m_path), reason);
    QVERIFY2(result->startsWith(start), qPrintable(*result));
    QVERIFY2(result->endsWith(u"）"_s) && result->size() > start.size() + 1, qPrintable(*result)); // the system's words
    if (earlierFile)
        QCOMPARE(readBytes(m_path), kEarlier);
    else
        QVERIFY(!QFileInfo::exists(m_path));
    if (!m_linked.isEmpty())
        QCOMPARE(readBytes(m_linked), kEarlier);
    QVERIFY(nothingLeftBehind(folderBefore, cacheBefore));
#ifdef Q_OS_LINUX
    QCOMPARE(identityOf(m_path), identity);
#endif
}

QTEST_GUILESS_MAIN(SaveFileTest)
#include "save_file_test.moc"
