// SPDX-License-Identifier: MIT
// Where `-o` writes: a regular file or a new name is replaced in one step, anything else (a
// device, a pipe, an open file of the process) is written where it stands, a folder or a place
// that cannot hold a file says why with exit 1. The person list and the settings are never
// written, whatever links lead to them; a name that is not UTF-8 is written under its bytes.
// And the other hostile inputs of the command line: a clock outside the years 1 to 9999, a
// person past the list's 512 lines, control characters and names that are no CP932.
// Device nodes are made in the test's own folder: the machine's own /dev is never touched.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QTimeZone>

#include "cli/CliRun.h"
#include "support/OwnFolderTest.h"
#include "base/DateTime.h"
#include "cli/CommandLine.h"
#include "model/SettingsPath.h"
#include "support/FileHelpers.h"

using testsupport::sj;

using clitest::Result;
using clitest::RunCli;

namespace {

std::string getAt(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return "<missing>";
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return bytes;
}

bool putAt(const QByteArray& path, const std::string& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(fd) == 0 && ok;
}

// What stands at `path`, links not followed, as `stat` tells its type.
std::string typeAt(const QByteArray& path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return "nothing";
    if (S_ISLNK(st.st_mode)) {
        struct stat end {};
        return ::stat(path.constData(), &end) != 0 ? "link to nothing"
               : S_ISREG(end.st_mode)              ? "link to file"
                                                   : "link to something else";
    }
    if (S_ISREG(st.st_mode))
        return "file";
    if (S_ISDIR(st.st_mode))
        return "folder";
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    if (S_ISSOCK(st.st_mode))
        return "socket";
    if (S_ISCHR(st.st_mode))
        return "char device " + std::to_string(major(st.st_rdev)) + "," +
               std::to_string(minor(st.st_rdev));
    return "other";
}

// The names in a folder as bytes, sorted.
std::vector<QByteArray> entries(const QByteArray& folder)
{
    std::vector<QByteArray> names;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(d))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

ino_t inodeAt(const QByteArray& path)
{
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 ? st.st_ino : 0;
}

// A folder of the test's own, removed by its bytes with everything in it, names that are not
// UTF-8 included; the test runs inside it.
class ByteFolderTest : public testsupport::OwnFolderTest {
protected:
    void SetUp() override
    {
        OwnFolderTest::SetUp();
        setClock([] { return QDate(2024, 4, 1); });
    }
    void TearDown() override
    {
        setClock({});
        setSystemClock({});
        OwnFolderTest::TearDown();
    }
    QByteArray at(const QByteArray& name) const { return dir_ + '/' + name; }
};

// A FIFO with a reader on a thread of its own. A second end held open for writing keeps the
// reader from seeing the end before the program has opened the FIFO, and lets it end whatever
// the program did.
class FifoReader {
public:
    explicit FifoReader(const QByteArray& path)
    {
        keeper_ = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        reader_ = std::thread([this, fd] {
            char buffer[4096];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                read_.append(buffer, static_cast<size_t>(n));
            ::close(fd);
        });
    }
    ~FifoReader() { finish(); }
    const std::string& finish()
    {
        if (keeper_ >= 0)
            ::close(std::exchange(keeper_, -1));
        if (reader_.joinable())
            reader_.join();
        return read_;
    }

private:
    int keeper_ = -1;
    std::thread reader_;
    std::string read_;
};

// A pipe whose read end a thread drains; /proc/self/fd/<write end> is what /dev/stdout is when
// the output goes to a pipe.
class PipeReader {
public:
    PipeReader()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        writeEnd_ = ends[1];
        reader_ = std::thread([this, fd = ends[0]] {
            char buffer[4096];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                read_.append(buffer, static_cast<size_t>(n));
            ::close(fd);
        });
    }
    ~PipeReader() { finish(); }
    int writeEnd() const { return writeEnd_; }
    const std::string& finish()
    {
        if (writeEnd_ >= 0)
            ::close(std::exchange(writeEnd_, -1));
        if (reader_.joinable())
            reader_.join();
        return read_;
    }

private:
    int writeEnd_ = -1;
    std::thread reader_;
    std::string read_;
};

enum class Target {
    RegularFile,   // a file of the user's with its own permissions and a second hard link
    NewName,       // nothing there yet
    LinkToFile,    // a link to a file of the same folder
    DanglingLink,  // a link to a name not there yet
    Fifo,          // a FIFO a thread reads from
    NullDevice,    // a node of the device /dev/null is (1,3)
    FullDevice,    // a node of the device /dev/full is (1,7): every write fails with ENOSPC
    StdoutToPipe,  // a link to /proc/self/fd/N of a pipe, as /dev/stdout or /dev/fd/N is
    StdoutToFile,  // a link to /proc/self/fd/N of an open file, as /dev/stdout after `>`
    Socket,        // a listening Unix socket: nothing to open
    Folder,        // a folder
    FileAsFolder,  // a name inside a file: the path cannot hold a file
    MissingFolder, // a name inside a folder that is not there
};

struct TargetCase {
    const char* what;
    Target target;
    int code;
    const char* typeAfter; // what stands at the name afterwards
    const char* name;      // the name given to -o
    bool resultWritten;    // whether the output reached the target
    const char* message;   // part of the one-line message, for failures
};

class OutputTargetTest : public ByteFolderTest {
protected:
    std::vector<std::string> args(const std::string& output) const
    {
        return {"values", "--birthday", "1990-10-02", "--from", "2024-01-01",
                "--days", "40",         "-o",         output};
    }
};

TEST_F(OutputTargetTest, EachKindOfTargetIsReplacedOrWrittenInPlaceOrRefusedWithTheReason)
{
    const Result shown =
        RunCli({"values", "--birthday", "1990-10-02", "--from", "2024-01-01", "--days", "40"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    const std::string expected = shown.out;

    const TargetCase cases[] = {
        {"regular file", Target::RegularFile, 0, "file", "out.txt", true, ""},
        {"new name", Target::NewName, 0, "file", "new.txt", true, ""},
        {"link to a file", Target::LinkToFile, 0, "link to file", "link", true, ""},
        {"dangling link", Target::DanglingLink, 0, "link to file", "dangling", true, ""},
        {"fifo", Target::Fifo, 0, "fifo", "fifo", true, ""},
        {"/dev/null", Target::NullDevice, 0, "char device 1,3", "null", true, ""},
        {"/dev/full", Target::FullDevice, 1, "char device 1,7", "full", false,
         "ディスクの空き容量が足りません"},
        {"/dev/stdout to a pipe", Target::StdoutToPipe, 0, "link to something else", "stdout", true,
         ""},
        {"/dev/stdout to a file", Target::StdoutToFile, 0, "link to file", "stdout", true, ""},
        {"socket", Target::Socket, 1, "socket", "socket", false, "に書き込めません"},
        {"folder", Target::Folder, 1, "folder", "folder", false,
         "「folder」はフォルダーです。ファイル名を指定してください"},
        {"a file where a folder should be", Target::FileAsFolder, 1, "nothing", "plain/x.txt",
         false, "パスの途中がフォルダーではありません"},
        {"no such folder", Target::MissingFolder, 1, "nothing", "no/such/x.txt", false,
         "保存先のフォルダーがありません"},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray folder = QByteArray("case") + QByteArray::number(int(c.target));
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        ASSERT_EQ(::chdir(folder.constData()), 0);
        const QByteArray name = c.name;
        std::unique_ptr<FifoReader> fifo;
        std::unique_ptr<PipeReader> pipe;
        int openFile = -1;
        ino_t inodeBefore = 0;
        bool skipped = false;
        switch (c.target) {
        case Target::RegularFile:
            ASSERT_TRUE(putAt(name, "old contents\n"));
            ASSERT_EQ(::chmod(name.constData(), 0640), 0);
            ASSERT_EQ(::link(name.constData(), "second-link"), 0);
            inodeBefore = inodeAt(name);
            break;
        case Target::NewName:
        case Target::MissingFolder:
            break;
        case Target::LinkToFile:
            ASSERT_TRUE(putAt("file", "old contents\n"));
            ASSERT_EQ(::symlink("file", name.constData()), 0);
            break;
        case Target::DanglingLink:
            ASSERT_EQ(::symlink("not-yet", name.constData()), 0);
            break;
        case Target::Fifo:
            ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
            fifo = std::make_unique<FifoReader>(name);
            break;
        case Target::NullDevice:
        case Target::FullDevice: {
            const dev_t device = makedev(1, c.target == Target::NullDevice ? 3 : 7);
            const int fd = ::mknod(name.constData(), S_IFCHR | 0666, device) == 0
                               ? ::open(name.constData(), O_WRONLY | O_CLOEXEC)
                               : -1;
            // Without the right to make device nodes, or on a file system that ignores them.
            skipped = fd < 0;
            if (fd >= 0)
                ::close(fd);
            break;
        }
        case Target::StdoutToPipe:
            pipe = std::make_unique<PipeReader>();
            ASSERT_GE(pipe->writeEnd(), 0);
            ASSERT_EQ(::symlink(("/proc/self/fd/" + std::to_string(pipe->writeEnd())).c_str(),
                                name.constData()),
                      0);
            break;
        case Target::StdoutToFile:
            // The shell opened "log" for the program's standard output, appending.
            ASSERT_TRUE(putAt("log", "earlier lines\n"));
            openFile = ::open("log", O_WRONLY | O_APPEND | O_CLOEXEC);
            ASSERT_GE(openFile, 0);
            inodeBefore = inodeAt("log");
            ASSERT_EQ(
                ::symlink(("/proc/self/fd/" + std::to_string(openFile)).c_str(), name.constData()),
                0);
            break;
        case Target::Socket: {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name.constData());
            ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::listen(fd, 1);
            openFile = fd;
            break;
        }
        case Target::Folder:
            ASSERT_EQ(::mkdir(name.constData(), 0755), 0);
            break;
        case Target::FileAsFolder:
            ASSERT_TRUE(putAt("plain", "a file\n"));
            break;
        }
        if (skipped) {
            std::printf("[  SKIPPED ] %s: device nodes cannot be made or opened here\n", c.what);
            ASSERT_EQ(::chdir(".."), 0);
            continue;
        }

        const Result r = RunCli(args(name.toStdString()));
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out, "");
        if (c.code == 0) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_EQ(r.err.rfind("wendrel: 「" + name.toStdString() + "」", 0), 0u) << r.err;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
        EXPECT_EQ(typeAt(name), c.typeAfter);

        switch (c.target) {
        case Target::RegularFile: {
            EXPECT_EQ(getAt(name), expected);
            struct stat st {};
            ASSERT_EQ(::stat(name.constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
            // Replaced, not rewritten: the other hard link keeps the old file.
            EXPECT_NE(st.st_ino, inodeBefore);
            EXPECT_EQ(getAt("second-link"), "old contents\n");
            break;
        }
        case Target::NewName:
            EXPECT_EQ(getAt(name), expected);
            break;
        case Target::LinkToFile:
            EXPECT_EQ(getAt("file"), expected);
            break;
        case Target::DanglingLink:
            EXPECT_EQ(getAt("not-yet"), expected);
            break;
        case Target::Fifo:
            EXPECT_EQ(fifo->finish(), expected);
            break;
        case Target::StdoutToPipe:
            EXPECT_EQ(pipe->finish(), expected);
            break;
        case Target::StdoutToFile:
            // As a shell's `>` on /dev/stdout: the very file, emptied and written.
            EXPECT_EQ(getAt("log"), expected);
            EXPECT_EQ(inodeAt("log"), inodeBefore);
            break;
        case Target::FileAsFolder:
            EXPECT_EQ(getAt("plain"), "a file\n");
            break;
        default:
            break;
        }
        if (openFile >= 0)
            ::close(openFile);
        // No temporary file is left beside the target.
        for (const QByteArray& entry : entries("."))
            EXPECT_TRUE(!entry.contains('.') || entry.endsWith(".txt")) << entry.constData();
        ASSERT_EQ(::chdir(".."), 0);
    }
}

TEST_F(OutputTargetTest, AnEmptyNameIsAUsageError)
{
    const Result r = RunCli(args(""));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("ファイル名が空です"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(OutputTargetTest, ANameThatIsNotUtf8IsWrittenUnderItsOwnBytes)
{
    const QByteArray name = "\x82\xa0.ics"; // "ぁ.ics" in CP932
    const Result r = RunCli({"export-ics", "--birthday", "1990-10-02", "--from", "2024-01-01",
                             "--days", "30", "-o", name.toStdString()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(getAt(name).rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    // Nothing else appeared: no name with U+FFFD in place of the bytes.
    EXPECT_EQ(entries(dir_), std::vector<QByteArray>{name});
}

// The list and the settings are refused however the name leads to them, and stay as they were.
TEST_F(OutputTargetTest, TheListAndTheSettingsAreRefusedWhereverTheNameLeads)
{
    // A settings folder named in CP932 ("設定"), reached through a link with a UTF-8 name.
    const QByteArray config = at("\x90\xdd\x92\xe8");
    ASSERT_EQ(::mkdir(config.constData(), 0755), 0);
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config);
    ASSERT_EQ(settingsFileNativePath(), config + "/!Ostane.ini");
    ASSERT_EQ(::symlink(config.constData(), "設定へ"), 0);
    ASSERT_EQ(::mkdir("sub", 0755), 0);

    struct Case {
        const char* what;
        bool listThere;
        bool settingsThere;
        std::function<void()> make;
        const char* name;
    };
    const Case cases[] = {
        {"the list by its name", true, false, [] {}, "Wendrel.dat"},
        {"the list through ./ and a folder", true, false, [] {}, "sub/../Wendrel.dat"},
        {"a hard link to the list", true, false, [] { ::link("Wendrel.dat", "hard"); }, "hard"},
        {"a link to the list", true, false, [] { ::symlink("Wendrel.dat", "d"); }, "d"},
        {"a dangling link to where the list would be", false, false,
         [] { ::symlink("Wendrel.dat", "d"); }, "d"},
        {"a dangling link from another folder", false, false,
         [] { ::symlink("../Wendrel.dat", "sub/d"); }, "sub/d"},
        {"the settings through a UTF-8 link to their folder", false, true, [] {},
         "設定へ/!Ostane.ini"},
        {"where the settings would be, through the link", false, false, [] {},
         "設定へ/!Ostane.ini"},
    };
    const std::string list = "1990/10/02,1,A\r\n";
    const std::string settings = "[Wendrel]\r\nLeft=1\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink("Wendrel.dat");
        ::unlink("hard");
        ::unlink("d");
        ::unlink("sub/d");
        ::unlink(settingsFileNativePath().constData());
        if (c.listThere) {
            ASSERT_TRUE(putAt("Wendrel.dat", list));
        }
        if (c.settingsThere) {
            ASSERT_TRUE(putAt(settingsFileNativePath(), settings));
        }
        c.make();
        const Result r = RunCli(args(c.name));
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("は Wendrel の一覧か設定のファイルです"), std::string::npos) << r.err;
        EXPECT_EQ(getAt("Wendrel.dat"), c.listThere ? list : "<missing>");
        EXPECT_EQ(getAt(settingsFileNativePath()), c.settingsThere ? settings : "<missing>");
    }
    // A name beside them is written.
    const Result beside = RunCli(args("設定へ/other.txt"));
    EXPECT_EQ(beside.code, 0) << beside.err;
    EXPECT_EQ(typeAt(config + "/other.txt"), "file");
    qputenv("XDG_CONFIG_HOME", previousConfig);
}

TEST_F(OutputTargetTest, AClockOutsideTheYearsOneTo9999IsOneLineAndExitTwo)
{
    setClock({});
    const QDateTime year10049(QDate(10049, 6, 1), QTime(12, 0), QTimeZone::utc());
    const QDateTime year0(QDate(-1, 6, 1), QTime(12, 0), QTimeZone::utc());
    for (const QDateTime& clock : {year10049, year0}) {
        SCOPED_TRACE(clock.toString(Qt::ISODate).toStdString());
        const qint64 msecs = clock.toMSecsSinceEpoch();
        setSystemClock([msecs] { return msecs; });
        for (const char* command : {"values", "critical", "export-ics"}) {
            SCOPED_TRACE(command);
            const Result r = RunCli({command, "--birthday", "1990-10-02"});
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("システムの時計が 1 年から 9999 年の外"), std::string::npos)
                << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
        // With --from the range needs no clock; only the calendar's stamp does.
        EXPECT_EQ(RunCli({"values", "--birthday", "1990-10-02", "--from", "2024-01-01"}).code, 0);
        const Result ics =
            RunCli({"export-ics", "--birthday", "1990-10-02", "--from", "2024-01-01"});
        EXPECT_EQ(ics.code, 2);
        EXPECT_NE(ics.err.find("作成日時を書けません"), std::string::npos) << ics.err;
    }
}

TEST_F(OutputTargetTest, ControlCharactersInAMessageShowAndKeepItOneLine)
{
    struct Case {
        std::vector<std::string> args;
        const char* shown;
    };
    const Case cases[] = {
        {{"values", "--birthday=1990-10-02", "--from", "2024-01\n-01"},
         "「2024-01^J-01」は日付ではありません"},
        {{"frob\nnicate"}, "'frob^Jnicate' は知らないサブコマンドです"},
        {{"values", "--birthday", "\x1b]0;title\a\x1b[2J"},
         "「^[]0;title^G^[[2J」は日付ではありません"},
        {{"values", "--birthday=1990-10-02", "--days", "3\r\x7f"},
         "--days の「3^M^?」は日数ではありません"},
        {{"values", "--birthday=1990-10-02", "--days", "\xc2\x85\xe2\x80\xa8\xff"},
         "--days の「<U+0085><U+2028>\\xFF」は日数ではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
        EXPECT_TRUE(std::none_of(r.err.begin(), r.err.end() - 1, [](char ch) {
            return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
        })) << r.err;
    }
}

class PersonLookupTest : public ByteFolderTest {};

TEST_F(PersonLookupTest, APersonPastTheListsEndIsToldWithTheLine)
{
    std::string list;
    for (int i = 1; i <= 600; ++i)
        list += "1990/10/02,1," + sj("人") + std::to_string(i) + "\r\n";
    list += "\r\n1985/03/15,2," + sj("田中") + "\r\n";
    ASSERT_TRUE(putAt("Wendrel.dat", list));
    const Result past = RunCli({"values", "田中", "--from", "2024-01-01", "--days", "1"});
    EXPECT_EQ(past.code, 2);
    EXPECT_NE(past.err.find("「田中」は Wendrel.dat の 602 行目にありますが、一覧に読み込むのは"
                            "最初の 512 人までです"),
              std::string::npos)
        << past.err;
    const Result justPast = RunCli({"values", "人513", "--from", "2024-01-01", "--days", "1"});
    EXPECT_NE(justPast.err.find("の 513 行目にありますが"), std::string::npos) << justPast.err;
    EXPECT_EQ(RunCli({"values", "人512", "--from", "2024-01-01", "--days", "1"}).code, 0);
    const Result nowhere = RunCli({"values", "佐藤", "--from", "2024-01-01", "--days", "1"});
    EXPECT_NE(nowhere.err.find("「佐藤」は Wendrel.dat の一覧にありません"), std::string::npos)
        << nowhere.err;
}

TEST_F(PersonLookupTest, NamesThatAreNoCp932AreToldSoAndBytesAsTheyStandStillMatch)
{
    // "山田" in CP932, a name whose bytes are no CP932 (a lone lead byte), and "田中" written in
    // UTF-8 by an editor that did not know the file's encoding.
    ASSERT_TRUE(putAt("Wendrel.dat", "1990/10/02,1," + sj("山田") +
                                         "\r\n1985/03/15,2,\x81\r\n1970/01/01,3,田中\r\n"));
    struct Case {
        std::string name;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"山田", 0, ""},
        // CP932 bytes passed by a script: not the terminal's text, but the very bytes of a name.
        {sj("山田"), 0, ""},
        {"田中", 0, ""},
        {"😀", 2, "「😀」には CP932 (Shift_JIS) で書けない文字 U+1F600 があり"},
        {"\x82\xa0", 2, "名前「\\x82\\xA0」は端末の文字コードの文字になっていないバイトを含み"},
        {"佐藤", 2,
         "「佐藤」は Wendrel.dat の一覧にありません。(2 行目の名前は CP932 として正しくない"
         "バイトを含み、表示される名前では選べません)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = RunCli({"values", c.name, "--from", "2024-01-01", "--days", "1"});
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

} // namespace
