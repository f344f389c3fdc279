// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "store/DuelFile.h"
#include "store/ScoreFile.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// No update of a file may lose what it held before: a save or a best-score or
// duel update that fails, or whose process dies half-way, leaves the previous
// file as it was, and a failure is reported, never passed off as done.
//
// The failures are real ones. A file-size limit (RLIMIT_FSIZE) stops the write
// at a chosen byte: with SIGXFSZ ignored the write fails as on a full disk;
// with its default action the kernel kills the process in the middle of the
// write. A process killed at random moments while it saves again and again
// catches the moments between the writes. Write permission taken away (and,
// for root, the capability that overrides it) makes a read-only folder.
namespace {

enum class Kind { SavedGame, OpenedGame, BestScores, Duel };

// A game with one of its files written once, and the update that rewrites it.
struct FileUpdate {
    Kind kind;
    StoreFixture f{2, 1};
    QString name;

    explicit FileUpdate(Kind k)
        : kind(k)
    {
        switch (kind) {
        case Kind::SavedGame:
        case Kind::OpenedGame:
            name = QStringLiteral("game.zrn");
            f.writeTurn(Ones, 1, {1, 1, 1, 2, 3, 4});
            f.saveAs(name);
            f.writeTurn(Twos, 1, {2, 2, 1, 3, 4, 5});
            break;
        case Kind::BestScores:
            name = ScoreFileName(Variant::FourSix);
            setTotals(700, 650);
            f.store.UpdateBestScores();
            setTotals(800, 100);
            break;
        case Kind::Duel:
            name = QStringLiteral("duel.sco");
            setTotals(10, 20);
            f.store.UpdateDuelScore();
            // a new group, so that the update appends a record
            f.game.PlayerNames[1] = QStringLiteral("Zora").leftJustified(20);
            break;
        }
    }

    void setTotals(int first, int second)
    {
        f.sheet(1).result = first;
        f.sheet(2).result = second;
    }

    // The update: Save into the file in use, the raised count written back by
    // Open, the merge of a finished game, a win.
    void run()
    {
        switch (kind) {
        case Kind::SavedGame: f.store.savedGames.mnuGameSave_Click(); break;
        case Kind::OpenedGame: f.store.savedGames.openFile(f.path(name)); break;
        case Kind::BestScores: f.store.UpdateBestScores(); break;
        case Kind::Duel: f.store.UpdateDuelScore(); break;
        }
    }

    QByteArray bytes() const { return f.bytes(name); }

    // Whether `content` is a whole, readable file of this kind.
    bool sound(const QByteArray &content) const
    {
        switch (kind) {
        case Kind::SavedGame:
        case Kind::OpenedGame: {
            SavedGame game;
            return !decodeSavedGame(content, game);
        }
        case Kind::BestScores: {
            ScoreList list;
            return !decodeScoreList(content, 4, list);
        }
        case Kind::Duel: {
            QList<DuelRecord> records;
            return !decodeDuelFile(content, records) && !records.isEmpty();
        }
        }
        return false;
    }
};

void addKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("saved game") << int(Kind::SavedGame);
    QTest::newRow("opened game written back") << int(Kind::OpenedGame);
    QTest::newRow("best-score list") << int(Kind::BestScores);
    QTest::newRow("duel tally") << int(Kind::Duel);
}

// Runs `work` in a child process with writes to files limited to `limit` bytes
// (-1: no limit) and SIGXFSZ left to kill it; the child's wait status.
int inChild(const std::function<void()> &work, rlim_t limit)
{
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_DUMPABLE, 0); // no core file from the kill
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
        if (limit != RLIM_INFINITY) {
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
        }
        signal(SIGXFSZ, SIG_DFL);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// While alive, writes past `limit` bytes of any file fail (EFBIG) instead of
// killing the process: a disk that is full at that point.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &size);
    }
    ~DiskFullAt()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    sighandler_t m_oldHandler = SIG_DFL;
};

// In a child process: a new mount namespace in which `dir` is a file system of
// `bytes` bytes that no other process sees. Needs no privilege where the
// system lets a user make a user namespace; false where it does not.
bool smallDiskAt(const QString &dir, int bytes)
{
    const QByteArray uid = QByteArray::number(getuid());
    const QByteArray gid = QByteArray::number(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    auto put = [](const char *file, const QByteArray &text) {
        const int fd = open(file, O_WRONLY);
        const bool written = fd >= 0 && write(fd, text.constData(), size_t(text.size())) == text.size();
        if (fd >= 0)
            close(fd);
        return written;
    };
    put("/proc/self/setgroups", "deny");
    if (!put("/proc/self/uid_map", "0 " + uid + " 1") || !put("/proc/self/gid_map", "0 " + gid + " 1"))
        return false;
    const QByteArray options = "size=" + QByteArray::number(bytes);
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, options.constData()) == 0;
}

// Fills the file system of `dir` up to all but `room` bytes.
bool fillUpTo(const QString &dir, int room)
{
    const int fd = open(QFile::encodeName(QDir(dir).filePath(QStringLiteral("filler"))).constData(),
                        O_WRONLY | O_CREAT, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    off_t size = 0;
    for (ssize_t n; (n = write(fd, block.constData(), size_t(block.size()))) > 0;)
        size += n;
    const bool freed = size >= room && ftruncate(fd, size - room) == 0;
    close(fd);
    return freed;
}

// While alive, `dir` and its files cannot be written, even by root: the
// capability that overrides file permissions is dropped from the effective set.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &dir)
        : m_dir(QFile::encodeName(dir))
    {
        for (const QString &name : QDir(dir).entryList(QDir::Files))
            m_files << QFile::encodeName(QDir(dir).filePath(name));
        for (const QByteArray &file : std::as_const(m_files))
            chmod(file.constData(), 0444);
        chmod(m_dir.constData(), 0555);
        if (syscall(SYS_capget, &m_header, m_caps) == 0 && (m_caps[0].effective & (1u << CAP_DAC_OVERRIDE))) {
            __user_cap_data_struct dropped[2] = {m_caps[0], m_caps[1]};
            dropped[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            m_dropped = syscall(SYS_capset, &m_header, dropped) == 0;
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_caps);
        chmod(m_dir.constData(), 0755);
        for (const QByteArray &file : std::as_const(m_files))
            chmod(file.constData(), 0644);
    }

    // Whether the folder really refuses new files to this process.
    bool effective() const { return faccessat(AT_FDCWD, m_dir.constData(), W_OK, AT_EACCESS) != 0; }

private:
    QByteArray m_dir;
    QList<QByteArray> m_files;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_caps[2] = {};
    bool m_dropped = false;
};

} // namespace

class FileSafetyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedInTheMiddleOfTheWrite_data() { addKinds(); }
    void killedInTheMiddleOfTheWrite()
    {
        QFETCH(int, kind);
        FileUpdate u{Kind(kind)};
        const QByteArray before = u.bytes();
        QVERIFY(u.sound(before));

        // what the update writes when nothing goes wrong
        QCOMPARE(inChild([&] { u.run(); }, RLIM_INFINITY), 0);
        const QByteArray after = u.bytes();
        QVERIFY(u.sound(after));
        QVERIFY(after != before);
        u.f.writeBytes(u.name, before);

        QList<rlim_t> limits{0, 1, 2};
        for (qsizetype at = 64; at < after.size(); at += 64)
            limits << rlim_t(at);
        limits << rlim_t(after.size() - 1);
        for (rlim_t limit : std::as_const(limits)) {
            const int status = inChild([&] { u.run(); }, limit);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ,
                     qPrintable(QStringLiteral("not killed while writing byte %1").arg(limit)));
            QVERIFY2(u.bytes() == before, qPrintable(QStringLiteral("changed by a kill at byte %1").arg(limit)));
        }

        // the leftovers of the killed writes stand in the way of nothing
        u.run();
        QVERIFY(u.f.ui.messages.isEmpty());
        QCOMPARE(u.bytes(), after);
    }

    void killedAtAnyMoment_data() { addKinds(); }
    void killedAtAnyMoment()
    {
        QFETCH(int, kind);
        FileUpdate u{Kind(kind)};
        QRandomGenerator random(20261205 + quint32(kind));
        const QByteArray original = u.bytes();
        QSet<QByteArray> seen;
        for (int round = 0; round < 25; ++round) {
            // every round starts from the first file: a best-score list that
            // has filled up with the same entries would otherwise stop changing
            u.f.writeBytes(u.name, original);
            // The child tells of every finished update through a pipe; the kill
            // comes after a chosen number of them (none in some rounds) and a
            // random moment more, so it lands before, between and inside the
            // writes however fast or slow the disk is.
            int done[2];
            QVERIFY(pipe(done) == 0);
            const pid_t pid = fork();
            if (pid == 0) {
                prctl(PR_SET_DUMPABLE, 0);
                close(done[0]);
                for (;;) {
                    u.run();
                    const char one = 1;
                    if (write(done[1], &one, 1) != 1)
                        _exit(1);
                }
            }
            close(done[1]);
            QVERIFY(pid > 0);
            const int updates = round % 4; // 0..3 finished updates before the kill
            for (int n = 0; n < updates; ++n) {
                char one = 0;
                QCOMPARE(read(done[0], &one, 1), ssize_t(1));
            }
            QThread::usleep(random.bounded(0, 3000));
            kill(pid, SIGKILL);
            close(done[0]);
            int status = 0;
            waitpid(pid, &status, 0);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            const QByteArray now = u.bytes();
            QVERIFY2(u.sound(now), qPrintable(QStringLiteral("a broken file after the kill of round %1 (%2 bytes)")
                                                   .arg(round).arg(now.size())));
            seen << now;
        }
        // the kills fell after finished updates too, not only before the first
        QVERIFY(seen.size() > 1);
    }

    void fullDiskIsReportedAndKeepsTheFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("room"); // bytes that fit before the disk is full
        for (int room : {0, 100})
            for (auto [kind, name] : {std::pair{Kind::SavedGame, "saved game"}, {Kind::OpenedGame, "opened game"},
                                      {Kind::BestScores, "best-score list"}, {Kind::Duel, "duel tally"}})
                QTest::addRow("%s, full after %d bytes", name, room) << int(kind) << room;
    }
    void fullDiskIsReportedAndKeepsTheFile()
    {
        QFETCH(int, kind);
        QFETCH(int, room);
        FileUpdate u{Kind(kind)};
        const QByteArray before = u.bytes();
        const int count = u.f.game.state.SaveLoadCount;
        const QString fileInUse = u.f.store.GameFileName;
        {
            DiskFullAt full{rlim_t(room)};
            u.run();
        }
        QCOMPARE(u.bytes(), before);
        QCOMPARE(u.f.ui.messages.size(), 1);
        const QString message = u.f.ui.messages.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(u.f.path(u.name))), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("could not be written")), qPrintable(message));
        // the system's own words for the cause, however much of the file went out
        QVERIFY2(message.contains(qt_error_string(EFBIG)), qPrintable(message));
        if (Kind(kind) == Kind::SavedGame || Kind(kind) == Kind::OpenedGame) {
            // a save or an open that did not happen does not count
            QCOMPARE(u.f.game.state.SaveLoadCount, count);
            QCOMPARE(u.f.store.GameFileName, fileInUse);
        }

        // with room again, the same update goes through
        u.run();
        QCOMPARE(u.f.ui.messages.size(), 1);
        QVERIFY(u.sound(u.bytes()));
        QVERIFY(u.bytes() != before);
    }

    // A disk that really fills while the tally is written, part of the way
    // through: the message names the cause as the system does.
    void realFullDiskIsNamed()
    {
        FileUpdate u{Kind::Duel};
        const QByteArray record = u.bytes();
        QCOMPARE(record.size(), DuelRecordSize);
        int out[2];
        QVERIFY(pipe(out) == 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(out[0]);
            if (!smallDiskAt(u.f.dir.path(), 64 * 1024))
                _exit(77);
            // a tally of five pages and room for two: the new one goes out in part
            const QByteArray before = record.repeated(200);
            u.f.writeBytes(u.name, before);
            if (u.bytes() != before || !fillUpTo(u.f.dir.path(), 2 * 4096))
                _exit(78);
            u.run();
            const QByteArray said = (u.bytes() == before ? "kept\n" : "changed\n")
                + u.f.ui.messages.join(u'\n').toUtf8();
            _exit(write(out[1], said.constData(), size_t(said.size())) == said.size() ? 0 : 79);
        }
        close(out[1]);
        QByteArray said;
        char piece[4096];
        for (ssize_t n; (n = read(out[0], piece, sizeof piece)) > 0;)
            said.append(piece, n);
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("this system lets no user make a file system of his own");
        QCOMPARE(WEXITSTATUS(status), 0);
        const QList<QByteArray> lines = said.split('\n');
        QCOMPARE(lines.size(), 2); // the file's state and one message
        QCOMPARE(lines[0], QByteArray("kept"));
        const QString message = QString::fromUtf8(lines[1]);
        QVERIFY2(message.contains(QStringLiteral("could not be written: ") + qt_error_string(ENOSPC)),
                 qPrintable(message));
    }

    // A write killed just as its content was to take the file's place leaves
    // that content beside the file under a temporary name. The next update of
    // the file removes such leftovers of its own once nobody has touched them
    // for a while, and nothing else: not a write still going on, not a
    // person's file, not another file's leftover.
    void staleTemporariesAreRemoved_data() { addKinds(); }
    void staleTemporariesAreRemoved()
    {
        QFETCH(int, kind);
        FileUpdate u{Kind(kind)};
        const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
        auto put = [&](const QString &name, const QDateTime &touched) {
            u.f.writeBytes(name, u.bytes());
            QFile file(u.f.path(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(touched, QFileDevice::FileModificationTime));
        };
        const QString leftover = u.name + QStringLiteral(".qWeRtZ");
        const QString another = u.name + QStringLiteral(".ZuIoPa");
        put(leftover, old);
        put(another, old);
        const QStringList kept{
            u.name + QStringLiteral(".AsDfGh"), // being written by another copy right now
            u.name + QStringLiteral(".backup"), // a person's copy
            u.name + QStringLiteral(".BEFORE"),
            u.name + QStringLiteral(".AsDfG"),
            u.name + QStringLiteral(".AsDfG1"),
            QStringLiteral("other.sco.QwErTz"),
        };
        put(kept[0], QDateTime::currentDateTime());
        for (const QString &name : kept.mid(1))
            put(name, old);
        const QString folder = u.name + QStringLiteral(".YxCvBn");
        const QString link = u.name + QStringLiteral(".MnBvCx");
        QVERIFY(QDir(u.f.dir.path()).mkdir(folder));
        QVERIFY(QFile::link(u.f.path(kept[1]), u.f.path(link)));
        if (geteuid() == 0) // a leftover of someone else's is his to remove
            QCOMPARE(chown(QFile::encodeName(u.f.path(another)).constData(), 65534, 65534), 0);

        u.run();

        QVERIFY(u.f.ui.messages.isEmpty());
        QVERIFY(u.sound(u.bytes()));
        QVERIFY(!u.f.exists(leftover));
        QCOMPARE(u.f.exists(another), geteuid() == 0);
        for (const QString &name : kept)
            QVERIFY2(u.f.exists(name), qPrintable(name));
        QVERIFY(QFileInfo(u.f.path(folder)).isDir());
        QVERIFY(QFileInfo(u.f.path(link)).isSymLink());
    }

    void readOnlyFolderIsReportedAndKeepsTheFile_data() { addKinds(); }
    void readOnlyFolderIsReportedAndKeepsTheFile()
    {
        QFETCH(int, kind);
        FileUpdate u{Kind(kind)};
        const QByteArray before = u.bytes();
        const int count = u.f.game.state.SaveLoadCount;
        {
            ReadOnlyFolder readOnly(u.f.dir.path());
            if (!readOnly.effective())
                QSKIP("this process can write into a folder without write permission");
            u.run();
        }
        QCOMPARE(u.bytes(), before);
        QCOMPARE(u.f.ui.messages.size(), 1);
        QVERIFY2(u.f.ui.messages.first().contains(QStringLiteral("could not be written")),
                 qPrintable(u.f.ui.messages.first()));
        if (Kind(kind) == Kind::SavedGame || Kind(kind) == Kind::OpenedGame)
            QCOMPARE(u.f.game.state.SaveLoadCount, count);
    }
};

QTEST_GUILESS_MAIN(FileSafetyTest)
#include "tst_filesafety.moc"
