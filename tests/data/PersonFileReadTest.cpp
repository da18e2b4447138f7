/*
 * Pins down how ReadDataFile turns the bytes of a person list into lines, and how it reports a
 * path it cannot read. Most tests write bytes to a file in a temporary directory, read it back and
 * compare the state, the lines, the error text and the flag for data left behind. Expected lines
 * are spelled out for small inputs and come from ModelRead for large and random ones. The
 * remaining tests put something other than a normal file at the path, or nothing, and one measures
 * how much is read from a huge file.
 */
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/PersonFile.h"
#include "support/DataFileModel.h"
#include "support/Fixtures.h"

using testsupport::Sj;
using testsupport::WriteBytes;

namespace {

using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so each one starts with an empty directory, and
// the file is absent until the test creates it.
class ReadDataFileTest : public ::testing::Test {
protected:
    QString DataPath() const { return dir_.filePath("Wendrel.dat"); }

    DataFileContents ReadBytes(const std::string& bytes)
    {
        WriteBytes(DataPath(), bytes);
        return ReadDataFile(DataPath());
    }

    QTemporaryDir dir_;
};

// `count` numbered lines, each ended by `ending`.
std::string NumberedLines(int count, const std::string& ending = "\r\n")
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "1990/10/02," + std::to_string(i) + ",p" + std::to_string(i) + ending;
    return text;
}

// Bytes this process has read through read() so far.
long long BytesReadByProcess()
{
    // The file holds pairs such as "rchar: 1234". That counter includes reads served from the page
    // cache, so a file that was just written is still counted. Where the file cannot be opened the
    // loop never runs and -1 tells the caller that there is no measurement.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return -1;
}

TEST_F(ReadDataFileTest, TakesLinesTheWayATextModeLineReaderDeliversThem)
{
    // A piece holds at most 255 bytes. With 254 bytes the line end is still taken along with the
    // text; with 255 the piece is full before the line end is reached, and that line end then
    // yields an empty piece of its own.
    const std::string s255(255, 's');
    const std::string s254(254, 's');
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
    };
    // Literals are split after \x1A where a hex digit follows, since "\x1Ac" would be read as one
    // longer escape. The text with a NUL inside is built with its length, 11, because construction
    // from a plain pointer would stop at the NUL.
    const Case cases[] = {
        {"CR LF line ends",
         "1990/10/02,1,Taro\r\n2000/01/01,2,Hanako\r\n",
         {"1990/10/02,1,Taro", "2000/01/01,2,Hanako"}},
        {"bare LF line ends",
         "1990/10/02,1,Taro\n2000/01/01,2,Hanako\n",
         {"1990/10/02,1,Taro", "2000/01/01,2,Hanako"}},
        {"stray CRs anywhere", "\r19\r90/10/02,1,Ta\r\rro\r\n\r", {"1990/10/02,1,Taro"}},
        {"a last line without a line end", "a\r\nb", {"a", "b"}},
        {"0x1A ends the data",
         "a\r\nb\x1A"
         "c\r\nd\r\n",
         {"a", "b"}},
        {"0x1A right after a line end", "a\r\n\x1A\r\nb\r\n", {"a"}},
        {"a file starting with 0x1A",
         "\x1A"
         "1990/10/02,1,Taro\r\n",
         {}},
        {"an empty file", "", {}},
        {"blank lines are lines", "a\n\nb\n\n", {"a", "", "b", ""}},
        {"a line end alone", "\r\n", {""}},
        {"a 300-byte line comes in two pieces",
         std::string(300, 'x') + "\r\n",
         {std::string(255, 'x'), std::string(45, 'x')}},
        {"a line of exactly 255 bytes is followed by an empty piece",
         s255 + "\r\nz\r\n",
         {s255, "", "z"}},
        {"255 bytes without a line end give one piece", s255, {s255}},
        {"254 bytes are one line", s254 + "\r\nz\r\n", {s254, "z"}},
        {"dropped CRs do not count towards a piece", s254 + "\r\r\r\n", {s254}},
        {"a NUL byte ends the text of its line", std::string("ab\0cd\r\nxy\r\n", 11), {"ab", "xy"}},
        {"a NUL byte does not shorten the piece",
         std::string(1, '\0') + std::string(299, 'x'),
         {"", std::string(45, 'x')}},
        {"CP932 names with 0x5C and 0x7C as second bytes",
         "1990/10/02,1," + Sj("表ソポ") + "\r\n" + "1991/01/01,2," + Sj("能申") + "\r\n",
         {"1990/10/02,1," + Sj("表ソポ"), "1991/01/01,2," + Sj("能申")}},
    };
    for (const Case& c : cases) {
        const DataFileContents contents = ReadBytes(c.bytes);
        // An empty file and one that starts with 0x1A count as read, with no lines; neither is
        // treated as missing.
        EXPECT_EQ(contents.state, DataFileState::Read) << c.what;
        EXPECT_EQ(contents.lines, c.lines) << c.what;
        EXPECT_FALSE(contents.moreThanMax) << c.what;
        EXPECT_TRUE(contents.error.isEmpty()) << c.what;
    }
}

TEST_F(ReadDataFileTest, StopsAt512LinesAndTellsWhetherDataWasLeftBehind)
{
    struct Case {
        const char* what;
        std::string bytes;
        size_t lineCount;
        bool moreThanMax;
    };
    const std::string full512 = NumberedLines(512);
    const Case cases[] = {
        {"600 lines", NumberedLines(600), 512, true},
        {"600 lines with bare LF", NumberedLines(600, "\n"), 512, true},
        {"exactly 512 lines", NumberedLines(512), 512, false},
        {"512 lines, the last without a line end", full512.substr(0, full512.size() - 2), 512,
         false},
        {"512 lines and trailing blank lines", NumberedLines(512) + "\r\n\r\n\n\r", 512, false},
        {"512 lines, a blank line, then a person",
         NumberedLines(512) + "\r\n" + "1990/10/02,1,late\r\n", 512, true},
        {"512 lines, then 0x1A and more", NumberedLines(512) + "\x1A" + NumberedLines(3), 512,
         false},
        {"511 lines and a long one split across the limit",
         NumberedLines(511) + std::string(300, 'x') + "\r\n", 512, true},
        {"511 lines", NumberedLines(511), 511, false},
    };
    for (const Case& c : cases) {
        const DataFileContents contents = ReadBytes(c.bytes);
        EXPECT_EQ(contents.state, DataFileState::Read) << c.what;
        EXPECT_EQ(contents.lines.size(), c.lineCount) << c.what;
        EXPECT_EQ(contents.moreThanMax, c.moreThanMax) << c.what;
    }
    // The counts alone would not show which lines were kept: they must be the first 512 in file
    // order.
    const DataFileContents contents = ReadBytes(NumberedLines(600));
    EXPECT_EQ(contents.lines.front(), "1990/10/02,1,p1");
    EXPECT_EQ(contents.lines.back(), "1990/10/02,512,p512");
}

TEST_F(ReadDataFileTest, ReadsOnlyTheStartOfAHugeFile)
{
    {
        // The inner block closes the file before the measurement starts, so all written data is in
        // place when ReadDataFile opens it. Growing the file to 100 MiB adds zero bytes behind the
        // 600 lines.
        QFile file(DataPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write(QByteArray::fromStdString(NumberedLines(600))) > 0);
        ASSERT_TRUE(file.resize(100LL * 1024 * 1024));
    }
    const long long before = BytesReadByProcess();
    const DataFileContents contents = ReadDataFile(DataPath());
    const long long read = BytesReadByProcess() - before;

    EXPECT_EQ(contents.state, DataFileState::Read);
    EXPECT_EQ(contents.lines.size(), 512u);
    EXPECT_TRUE(contents.moreThanMax);
    // Where the counter is not available, only the limit on bytes is skipped; the lines and the
    // flag are still checked.
    if (before >= 0) {
        EXPECT_LT(read, 1024 * 1024);
    }
}

// Files from a seed: lines of 0 to 400 bytes (so that lines cross the reader's chunks of a few
// KiB and of 64 KiB, and pieces cross them too), CR, LF, NUL and 0x1A scattered among them.
std::string RandomFile(unsigned seed)
{
    // A fixed seed repeats the same file on every run with one standard library; another library
    // may turn the same random numbers into different lengths and bytes.
    std::mt19937 random(seed);
    const int lineCount = std::uniform_int_distribution<int>(1, 700)(random);
    std::uniform_int_distribution<int> length(0, 400);
    std::uniform_int_distribution<int> roll(0, 9999);
    std::string bytes;
    for (int i = 0; i < lineCount; ++i) {
        const int n = length(random);
        for (int k = 0; k < n; ++k) {
            // Out of 10,000 rolls, 40 give CR, 5 NUL, 1 gives 0x1A and 14 LF; the rest become
            // letters. A 0x1A ends the data, so a larger share would leave more of each file
            // unread.
            const int r = roll(random);
            bytes.push_back(r < 40   ? '\r'
                            : r < 45 ? '\0'
                            : r < 46 ? '\x1A'
                            : r < 60 ? '\n'
                                     : static_cast<char>('a' + r % 26));
        }
        bytes += roll(random) < 5000 ? "\r\n" : "\n";
    }
    return bytes;
}

TEST_F(ReadDataFileTest, AgreesWithThePlainReadingRulesOnFilesThatCrossItsChunks)
{
    // Hand-made: a CR LF, a long line and a 0x1A each right at the 64 KiB mark.
    std::string crLfAtMark(65535, 'x');
    // Line feeds at 100, 300 and so on up to 65500 keep the lines below 255 bytes and their number
    // at 330 with the last two, so the limit of 512 does not stop the reader before the mark.
    for (size_t k = 100; k < crLfAtMark.size(); k += 200)
        crLfAtMark[k] = '\n';
    // The CR lands on offset 65535, the last byte of the first 64 KiB, and its LF on 65536, the
    // first byte of the next.
    crLfAtMark += "\r\nlast\r\n";
    // Keeps everything up to and including that CR and puts the 0x1A at offset 65536, so the end
    // of the data is the first byte after the mark.
    std::string endAtMark = crLfAtMark.substr(0, 65536) + "\x1A" + "never\r\n";
    std::vector<std::string> files = {crLfAtMark, endAtMark};
    for (unsigned seed = 1; seed <= 40; ++seed)
        files.push_back(RandomFile(seed));

    // In the failure messages, files 0 and 1 are the hand-made ones and file i from 2 on comes
    // from seed i - 1.
    for (size_t i = 0; i < files.size(); ++i) {
        const testsupport::ModelFile expected = testsupport::ModelRead(files[i]);
        const DataFileContents contents = ReadBytes(files[i]);
        EXPECT_EQ(contents.state, DataFileState::Read) << "file " << i;
        EXPECT_EQ(contents.lines, expected.lines) << "file " << i;
        EXPECT_EQ(contents.moreThanMax, expected.moreThanMax) << "file " << i;
    }
}

TEST_F(ReadDataFileTest, ReportsMissingOnlyWhenNothingIsAtThePath)
{
    const DataFileContents contents = ReadDataFile(DataPath());
    EXPECT_EQ(contents.state, DataFileState::Missing);
    EXPECT_TRUE(contents.lines.empty());
    EXPECT_FALSE(contents.moreThanMax);
    EXPECT_TRUE(contents.error.isEmpty());
}

TEST_F(ReadDataFileTest, ReportsADirectoryAtThePathAsUnreadableNamingThePath)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Wendrel.dat"));
    const DataFileContents contents = ReadDataFile(DataPath());
    EXPECT_EQ(contents.state, DataFileState::Unreadable);
    EXPECT_TRUE(contents.lines.empty());
    EXPECT_TRUE(contents.error.startsWith(QDir::toNativeSeparators(DataPath()) +
                                          QString::fromUtf8(" を読み込めません: ")))
        << contents.error.toStdString();
    EXPECT_TRUE(contents.error.contains(QString::fromUtf8("フォルダー")));
}

TEST_F(ReadDataFileTest, ReportsAPipeAtThePathAsUnreadableInsteadOfWaitingForAWriter)
{
    // Opening a pipe for reading normally blocks until some process opens it for writing, so a
    // reader without a check for this would hang the test instead of failing it. Mode 0600 lets
    // the owner read, which rules out permissions as the cause of the error.
    ASSERT_EQ(::mkfifo(QFile::encodeName(DataPath()).constData(), 0600), 0);
    const DataFileContents contents = ReadDataFile(DataPath());
    EXPECT_EQ(contents.state, DataFileState::Unreadable);
    EXPECT_FALSE(contents.error.isEmpty());
}

TEST_F(ReadDataFileTest, ReportsAReadErrorAsUnreadableNotAsAShortTable)
{
    // Reading this process's own memory image from offset 0 fails with an I/O error.
    const QString path = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(path).isFile())
        GTEST_SKIP() << "no /proc/self/mem";
    // Here opening can succeed and only the read fails, unlike with the directory or the pipe. The
    // result must then hold no lines, so that a failed read cannot pass for a list with fewer
    // people.
    const DataFileContents contents = ReadDataFile(path);
    EXPECT_EQ(contents.state, DataFileState::Unreadable);
    EXPECT_TRUE(contents.lines.empty());
    EXPECT_TRUE(contents.error.startsWith(path + QString::fromUtf8(" を読み込めません: ")));
}

} // namespace
