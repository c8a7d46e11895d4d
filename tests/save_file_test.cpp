// Saving a tool's file: written whole or not at all, and the cause of a failure named in
// Japanese. A small full file system and a read-only one are tmpfs mounts, which only root may
// make; elsewhere those cases are skipped. A write that fails on purpose (the file size limit)
// needs no privilege.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <vector>

#include "save_file.h"

namespace quorvane {
namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden,
                                  QDir::Name);
}

bool WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A tmpfs of its own, mounted with the options given, while it lives.
class SmallDisk {
public:
    SmallDisk(const char* options, unsigned long flags = 0) {
        if (geteuid() == 0 && folder_.isValid() &&
            mount("tmpfs", folder_.path().toLocal8Bit().constData(), "tmpfs", flags, options) ==
                0) {
            mounted_ = true;
        }
    }
    ~SmallDisk() {
        if (mounted_) {
            umount(folder_.path().toLocal8Bit().constData());
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool Mounted() const { return mounted_; }
    [[nodiscard]] QString Path(const char* name) const { return folder_.filePath(name); }
    [[nodiscard]] QString Folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

const QString kDiskFull = QStringLiteral("ディスクの空き容量が足りません。");

// The old file left exactly as it was, and nothing else in the folder, after the save failed.
void ExpectOnlyOldFile(const QString& folder, const QString& path, const QByteArray& old) {
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Entries(folder), QStringList{QFileInfo(path).fileName()});
}

// A record smaller than any write buffer, over an old file, on a disk with one page free: the
// failure shows at once and the old file survives whole. Without an old file, none is left.
TEST(SaveFileTest, FullDiskKeepsTheOldFileAndSaysSo) {
    const SmallDisk disk("size=16k,mode=0700");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    const QString path = disk.Path("記録.txt");
    const QByteArray old(100, 'o');
    ASSERT_TRUE(WriteFile(path, old));
    ASSERT_TRUE(WriteFile(disk.Path("filler"), QByteArray(8192, 'f')));
    const QByteArray record(12 * 1024, 'r');

    EXPECT_EQ(WriteWhole(path, record), kDiskFull);
    EXPECT_EQ(Read(path), old);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(WriteWhole(path, record), kDiskFull);
    EXPECT_EQ(Entries(disk.Folder()), QStringList{QStringLiteral("filler")});
}

TEST(SaveFileTest, ReadOnlyFileSystemIsNamed) {
    const SmallDisk disk("size=16k", MS_RDONLY);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    EXPECT_EQ(WriteWhole(disk.Path("記録.txt"), "x"),
              QStringLiteral("保存先のドライブは読み取り専用です。"));
}

// Root may write any file: for these cases the test is, in turn, the user nobody, keeping root
// as its saved user so that it can come back.
class AsUser {
public:
    AsUser() : root_(geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        if (root_ && setresuid(kNobody, kNobody, 0) != 0) {
            ADD_FAILURE() << "cannot become nobody";
        }
    }
    ~AsUser() {
        if (root_ && setresuid(0, 0, 0) != 0) {
            ADD_FAILURE() << "cannot become root again";
        }
    }
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;

private:
    bool root_;
};

TEST(SaveFileTest, EachCauseIsNamed) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString folder = temporary.path();
    // The same for everyone: nobody keeps root's group.
    const auto everyone = [](QFileDevice::Permissions owner) {
        return owner | QFileDevice::Permissions::fromInt(owner.toInt() >> 8) |
               QFileDevice::Permissions::fromInt(owner.toInt() >> 12);
    };
    ASSERT_TRUE(QFile::setPermissions(
        folder,
        everyone(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)));
    const QString readOnly = QDir(folder).filePath(QStringLiteral("読み取り専用.txt"));
    ASSERT_TRUE(WriteFile(readOnly, "old"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, everyone(QFileDevice::ReadOwner)));
    const QString closedFolder = QDir(folder).filePath(QStringLiteral("closed"));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("closed")));
    ASSERT_TRUE(QFile::setPermissions(closedFolder,
                                      everyone(QFileDevice::ReadOwner | QFileDevice::ExeOwner)));

    const struct {
        QString path;
        QString why;
    } cases[] = {
        {readOnly, QStringLiteral("同じ名前のファイルが読み取り専用になっています。")},
        {QDir(closedFolder).filePath(QStringLiteral("記録.txt")),
         QStringLiteral("このフォルダーにファイルを作れません。")},
        {QDir(folder).filePath(QStringLiteral("無い/記録.txt")),
         QStringLiteral("保存先のフォルダーが見つかりません。")},
    };
    {
        const AsUser nobody;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path.toStdString());
            EXPECT_EQ(WriteWhole(c.path, "new"), c.why);
        }
    }
    EXPECT_EQ(Read(readOnly), "old");
    QFile::setPermissions(closedFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(Entries(closedFolder).isEmpty());
}

// Causes named in Japanese whoever saves: a link to nowhere, a name too long, and what is no
// file in the place of one, which is refused before anything is written and left as it was.
TEST(SaveFileTest, LinksNamesAndWhatIsNoFileAreNamed) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir folder(temporary.path());
    const QString dangling = folder.filePath(QStringLiteral("リンク.txt"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("無い/記録.txt")), dangling));
    const QString fifo = folder.filePath(QStringLiteral("パイプ.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = folder.filePath(QStringLiteral("パイプへのリンク.txt"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("フォルダー.txt")));
    const QString device = folder.filePath(QStringLiteral("装置.txt"));
    const bool madeDevice =
        mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    const QString notAFile =
        QStringLiteral("同じ名前で、装置や名前付きパイプなどファイルでないものがあります。");
    struct Case {
        QString path;
        QString why;
    };
    std::vector<Case> cases{
        {dangling,
         QStringLiteral("同じ名前のシンボリックリンクが指す先のフォルダーが見つかりません。")},
        {folder.filePath(QString(90, QChar(0x8A18))),  // 270 bytes
         QStringLiteral("ファイルの名前が長すぎます。")},
        {fifo, notAFile},
        {linkToFifo, notAFile},
        {folder.filePath(QStringLiteral("フォルダー.txt")),
         QStringLiteral("同じ名前のフォルダーがあります。")},
    };
    if (madeDevice) {  // root only
        cases.push_back({device, notAFile});
    }
    const QStringList before = Entries(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(WriteWhole(c.path, "new"), c.why);
    }
    EXPECT_EQ(Entries(folder.path()), before);
    EXPECT_EQ(QFileInfo(fifo).isFile(), false);
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
}

// A write that fails part-way, here at the file size limit, leaves the old file as it was and
// no partial file, whether the contents would fill a write buffer or not.
TEST(SaveFileTest, AFailedWriteLeavesNoPartialFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("記録.csv"));
    const QByteArray old("old contents");
    ASSERT_TRUE(WriteFile(path, old));

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::optional<QString> smaller = WriteWhole(path, QByteArray(6000, 's'));
    std::optional<QString> larger = WriteWhole(path, QByteArray(100000, 'l'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_TRUE(smaller.has_value());
    EXPECT_TRUE(larger.has_value());
    // Named by the write's own error, never taken for a full disk.
    const QString tooLarge = QStringLiteral("保存先に置けるファイルの大きさを超えました。");
    EXPECT_EQ(smaller, tooLarge);
    EXPECT_EQ(larger, tooLarge);
    ExpectOnlyOldFile(folder.path(), path, old);

    EXPECT_EQ(WriteWhole(path, "new"), std::nullopt);
    EXPECT_EQ(Read(path), "new");
}

}  // namespace
}  // namespace quorvane
