// SPDX-License-Identifier: MIT
#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "support/TemporaryFolder.h"

#include "model/DataFile.h"
#include "support/DataFileModel.h"
#include "support/FileHelpers.h"

using testsupport::sj;
using testsupport::writeBytes;

namespace {

using Lines = std::vector<std::string>;

// Checks readDataFile by writing exact bytes to a file in a temporary folder and comparing what
// comes back: state, line texts, line numbers, findings, the moreThanMax flag and the error text.
// Two tables spell out the reading rules by hand, and the second also runs each case through
// modelRead. That model then supplies the expected results for long generated files that are too
// big to write out. Other tests bound the bytes read from huge files, using a process-wide counter
// taken before and after the call, and the last ones cover paths that are absent or cannot be read
// as a file.
class ReadDataFileTest : public ::testing::Test {
protected:
    // Only builds the path and creates nothing, so a test that writes no file finds nothing there.
    QString dataPath() const { return dir_.filePath(QStringLiteral("Wendrel.dat")); }

    // The tables call this many times within one test on the same path, so each write has to
    // replace the earlier bytes, not add to them.
    DataFileContents readBytes(const std::string& bytes)
    {
        writeBytes(dataPath(), bytes);
        return readDataFile(dataPath());
    }

    // GoogleTest builds a new fixture object for each TEST_F, so files never carry over from one
    // test to another, though they do stay between the cases of one table.
    testsupport::TemporaryFolder dir_;
};

// `count` numbered lines, each ended by `ending`.
std::string numberedLines(int count, const std::string& ending = "\r\n")
{
    std::string text;
    // Counting from 1 makes the number in the text equal the line number: a count of 2 gives
    // "1990/10/02,1,p1" and "1990/10/02,2,p2". The limit test relies on this to tell which lines
    // were kept.
    for (int i = 1; i <= count; ++i)
        text += "1990/10/02," + std::to_string(i) + ",p" + std::to_string(i) + ending;
    return text;
}

// Bytes this process has read through read() so far.
long long bytesReadByProcess()
{
    // Linux only. Where the file cannot be opened, the first extraction fails, the loop body never
    // runs and the result is -1.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        // rchar counts bytes handed over by read calls even when they come from the page cache, so
        // a file written a moment ago still counts in full.
        if (key == "rchar:")
            return value;
    }
    // Stands for "no counter here"; callers test for a value of at least 0 before they judge the
    // difference of two readings.
    return -1;
}

TEST_F(ReadDataFileTest, TakesLinesTheWayATextModeLineReaderDeliversThem)
{
    // The two lengths on either side of the piece size: 255 bytes fill a piece, 254 leave it open
    // for the line end.
    const std::string s255(255, 's');
    const std::string s254(254, 's');
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
    };
    // A piece holds at most 255 bytes, so 300 bytes come as 255 and 45. With exactly 255 the piece
    // is full before the line end is met, and the line end then yields an empty piece. A NUL cuts
    // the text but still counts: one NUL and 299 x's give "" for the first 255 bytes, then 45 x's.
    // Literals are split after \x1A where a hex digit follows, since the escape would swallow it,
    // and strings holding a NUL pass their length explicitly.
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
        {"blank lines between lines are lines", "a\n\nb\n\n", {"a", "", "b"}},
        {"line ends after the last line end the data", "a\r\nb\r\n\r\n\n\r\n", {"a", "b"}},
        {"blank lines, then an end mark", "a\r\n\r\n\x1A\r\n", {"a"}},
        {"a line end alone", "\r\n", {}},
        {"only line ends and end marks", "\r\n\n\r\n\x1A\r\n\x1A", {}},
        {"a long line's last piece is no blank line",
         std::string(255, 'y') + "\r\n\r\n",
         {std::string(255, 'y'), ""}},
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
         "1990/10/02,1," + sj("表ソポ") + "\r\n" + "1991/01/01,2," + sj("能申") + "\r\n",
         {"1990/10/02,1," + sj("表ソポ"), "1991/01/01,2," + sj("能申")}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and c.what in the
    // message tells which one failed.
    for (const Case& c : cases) {
        const DataFileContents contents = readBytes(c.bytes);
        EXPECT_EQ(contents.state, DataFileState::Read) << c.what;
        EXPECT_EQ(contents.lines, c.lines) << c.what;
        EXPECT_FALSE(contents.moreThanMax) << c.what;
        EXPECT_TRUE(contents.error.isEmpty()) << c.what;
    }
}

TEST_F(ReadDataFileTest, TellsWhatTheReadingRulesPassOverAndOnWhichLine)
{
    using Odd = DataFileOddity;
    using Findings = std::vector<DataFileFinding>;
    const std::string s255(255, 's');
    const std::string s254(254, 's');
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
        // Runs parallel to lines. Pieces of one line share its number, so 600 bytes and then "b"
        // give 1, 1, 1, 2.
        std::vector<int> lineNumbers;
        Findings findings;
    };
    // CRs end lines only if no LF comes before the end mark and something other than CRs follows
    // one of them; otherwise they are dropped. So "a\rb\rc\n" is the single line "abc", while an
    // LF behind 0x1A changes nothing. An end mark is a finding only when more than line ends and
    // further marks follows it. A line of 255 bytes is already reported as long, even where its
    // text arrives whole, and a line gets one such finding however many pieces it has.
    const Case cases[] = {
        {"an ordinary file", "a\r\nb\nc", {"a", "b", "c"}, {1, 2, 3}, {}},
        {"stray CRs in a file of LF line ends", "a\rb\nc\r\r\n", {"ab", "c"}, {1, 2}, {}},
        {"one line ended by CR alone", "a\r", {"a"}, {1}, {}},
        {"CRs only at the end", "a\r\r\r", {"a"}, {1}, {}},
        {"CR line ends", "a\rb\r\rc", {"a", "b", "", "c"}, {1, 2, 3, 4}, {{Odd::CrLineEnds, 1}}},
        {"CR line ends and a blank last line",
         "a\rb\r\r",
         {"a", "b"},
         {1, 2},
         {{Odd::CrLineEnds, 1}}},
        {"a blank last line after a NUL line",
         std::string("a\0\n\n", 4),
         {"a"},
         {1},
         {{Odd::NulByte, 1}}},
        {"CR line ends up to the end mark, an LF behind it",
         "a\rb\r\x1A\n",
         {"a", "b"},
         {1, 2},
         {{Odd::CrLineEnds, 1}}},
        {"one LF anywhere makes CRs stray", "a\rb\rc\n", {"abc"}, {1}, {}},
        {"0x1A at the very end", "a\r\n\x1A", {"a"}, {1}, {}},
        {"0x1A with line ends and marks after it", "a\r\n\x1A\r\n\x1A\n", {"a"}, {1}, {}},
        {"0x1A before another person",
         "a\r\n\x1A"
         "b\r\n",
         {"a"},
         {1},
         {{Odd::DataAfterEndMark, 2}}},
        {"0x1A inside a name",
         "a\r\nb\x1A"
         "c\r\n",
         {"a", "b"},
         {1, 2},
         {{Odd::DataAfterEndMark, 2}}},
        {"0x1A first",
         "\x1A"
         "a",
         {},
         {},
         {{Odd::DataAfterEndMark, 1}}},
        {"NUL inside a line",
         std::string("a\r\nb\0c\r\nd", 9),
         {"a", "b", "d"},
         {1, 2, 3},
         {{Odd::NulByte, 2}}},
        {"NUL at the end of a line", std::string("b\0\r\n", 4), {"b"}, {1}, {{Odd::NulByte, 1}}},
        {"254 bytes are fine", s254 + "\r\n" + s254, {s254, s254}, {1, 2}, {}},
        {"255 bytes are a long line",
         "a\n" + s255 + "\nb",
         {"a", s255, "", "b"},
         {1, 2, 2, 3},
         {{Odd::LongLine, 2}}},
        {"255 bytes at the end", s255, {s255}, {1}, {{Odd::LongLine, 1}}},
        {"a line of 600 bytes is one finding",
         std::string(600, 'x') + "\nb",
         {std::string(255, 'x'), std::string(255, 'x'), std::string(90, 'x'), "b"},
         {1, 1, 1, 2},
         {{Odd::LongLine, 1}}},
        {"a long line ended by 0x1A with more behind",
         s255 + "\x1A"
                "more",
         {s255},
         {1},
         {{Odd::LongLine, 1}, {Odd::DataAfterEndMark, 1}}},
        {"all at once, in line order",
         "a\r" + std::string("b\0", 2) + "\r" + s255 +
             "\r\x1A"
             "z",
         {"a", "b", s255, ""},
         {1, 2, 3, 3},
         {{Odd::CrLineEnds, 1}, {Odd::NulByte, 2}, {Odd::LongLine, 3}, {Odd::DataAfterEndMark, 4}}},
    };
    for (const Case& c : cases) {
        const DataFileContents contents = readBytes(c.bytes);
        EXPECT_EQ(contents.state, DataFileState::Read) << c.what;
        EXPECT_EQ(contents.lines, c.lines) << c.what;
        EXPECT_EQ(contents.lineNumbers, c.lineNumbers) << c.what;
        EXPECT_EQ(contents.findings, c.findings) << c.what;
        // Holding the model to the same handwritten answers matters because the test with
        // generated files has no other source for its expected results.
        const testsupport::ModelFile model = testsupport::modelRead(c.bytes);
        EXPECT_EQ(model.lines, c.lines) << c.what << " (model)";
        EXPECT_EQ(model.findings, c.findings) << c.what << " (model)";
    }
}

TEST_F(ReadDataFileTest, LooksPast512LinesOnlyForAnEndMarkHidingData)
{
    using Odd = DataFileOddity;
    const DataFileContents hidden = readBytes(numberedLines(512) + "\r\n\n\x1A"
                                                                   "late\r\n");
    EXPECT_FALSE(hidden.moreThanMax);
    EXPECT_EQ(hidden.findings, (std::vector<DataFileFinding>{{Odd::DataAfterEndMark, 515}}));
    const DataFileContents more = readBytes(numberedLines(600) + std::string("\0\x1A"
                                                                             "x",
                                                                             3));
    EXPECT_TRUE(more.moreThanMax);
    EXPECT_TRUE(more.findings.empty());
}

TEST_F(ReadDataFileTest, StopsAt512LinesAndTellsWhetherDataWasLeftBehind)
{
    struct Case {
        const char* what;
        std::string bytes;
        size_t lineCount;
        bool moreThanMax;
    };
    const std::string full512 = numberedLines(512);
    // The limit counts pieces, not lines of the file: after 511 lines, a 300-byte line supplies
    // piece 512 and its other 45 bytes are left behind. Blank lines count only if data follows
    // them. So 510 lines and a blank tail give 510, but with a person after three blank lines, two
    // of the blanks become entries 511 and 512 and the person is over the limit. Data behind 0x1A
    // is never "left behind".
    const Case cases[] = {
        {"600 lines", numberedLines(600), 512, true},
        {"600 lines with bare LF", numberedLines(600, "\n"), 512, true},
        {"exactly 512 lines", numberedLines(512), 512, false},
        {"512 lines, the last without a line end", full512.substr(0, full512.size() - 2), 512,
         false},
        {"512 lines and trailing blank lines", numberedLines(512) + "\r\n\r\n\n\r", 512, false},
        {"512 lines, a blank line, then a person",
         numberedLines(512) + "\r\n" + "1990/10/02,1,late\r\n", 512, true},
        {"510 lines and blank lines past the 512th", numberedLines(510) + "\r\n\r\n\r\n\n", 510,
         false},
        {"510 lines, blank lines past the 512th, then a person",
         numberedLines(510) + "\r\n\r\n\r\n" + "1990/10/02,1,late\r\n", 512, true},
        {"512 lines, then 0x1A and more", numberedLines(512) + "\x1A" + numberedLines(3), 512,
         false},
        {"511 lines and a long one split across the limit",
         numberedLines(511) + std::string(300, 'x') + "\r\n", 512, true},
        {"511 lines", numberedLines(511), 511, false},
    };
    for (const Case& c : cases) {
        const DataFileContents contents = readBytes(c.bytes);
        EXPECT_EQ(contents.state, DataFileState::Read) << c.what;
        EXPECT_EQ(contents.lines.size(), c.lineCount) << c.what;
        EXPECT_EQ(contents.moreThanMax, c.moreThanMax) << c.what;
    }
    // The table checks only sizes; the first and last texts show that the first 512 lines are
    // kept, in order.
    const DataFileContents contents = readBytes(numberedLines(600));
    EXPECT_EQ(contents.lines.front(), "1990/10/02,1,p1");
    EXPECT_EQ(contents.lines.back(), "1990/10/02,512,p512");
}

TEST_F(ReadDataFileTest, ReadsOnlyTheStartOfAHugeFile)
{
    {
        // The inner block closes the file, and so flushes it, before readDataFile opens it.
        QFile file(dataPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write(QByteArray::fromStdString(numberedLines(600))) > 0);
        // Growing the file adds zero bytes behind the 600 lines, so a reader that went on to the
        // end would pass 100 MiB through the counter.
        ASSERT_TRUE(file.resize(100LL * 1024 * 1024));
    }
    const long long before = bytesReadByProcess();
    const DataFileContents contents = readDataFile(dataPath());
    const long long read = bytesReadByProcess() - before;

    EXPECT_EQ(contents.state, DataFileState::Read);
    EXPECT_EQ(contents.lines.size(), 512u);
    EXPECT_TRUE(contents.moreThanMax);
    // Without a counter both readings are -1 and their difference of 0 would prove nothing.
    if (before >= 0) {
        EXPECT_LT(read, 1024 * 1024);
    }
}

// Gigabytes of zero bytes, of line ends or of CRs, behind a list or alone: the reading looks at a
// bounded start of the file and never reads the rest; where the rest could still have changed
// what was read, it is told as not read, which keeps the file from being rewritten.
TEST_F(ReadDataFileTest, ReadsABoundedStartOfAHugeFile)
{
    using Odd = DataFileOddity;
    // The LL suffix is needed: the product is 2 to the power of 32, which overflows a 32-bit int.
    constexpr long long Huge = 4LL * 1024 * 1024 * 1024;
    const std::string taro = "1990/10/02,1,Taro\r\n";
    // After the first line the zero bytes form one endless line. Each 255-byte piece of it begins
    // with a NUL and so has empty text, which fills the other entries up to MaxPersons with "".
    Lines taroAndNul(MaxPersons, "");
    taroAndNul[0] = "1990/10/02,1,Taro";
    struct Case {
        const char* what;
        std::string start; // the file's first bytes
        char filler;       // what follows for a few MiB; then a hole of zero bytes up to 4 GiB
        Lines lines;
        bool moreThanMax;
        std::vector<Odd> findings;
    };
    // Zero bytes alone contain no LF, so the unread part could still decide what CRs mean, and
    // UnreadRest is expected. Behind the first person that is settled by the LF, and the entries
    // are full, so nothing unread could alter the result.
    const Case cases[] = {
        {"zero bytes",
         "",
         '\0',
         Lines(MaxPersons, ""),
         true,
         {Odd::NulByte, Odd::LongLine, Odd::UnreadRest}},
        {"a person, then zero bytes", taro, '\0', taroAndNul, true, {Odd::NulByte, Odd::LongLine}},
        {"a person, then line ends", taro, '\n', {"1990/10/02,1,Taro"}, false, {Odd::UnreadRest}},
        {"a person, then CRs", taro, '\r', {"1990/10/02,1,Taro"}, false, {Odd::UnreadRest}},
        {"CRs alone", "", '\r', {}, false, {Odd::UnreadRest}},
        {"an end mark, then line ends",
         taro + "\x1A",
         '\n',
         {"1990/10/02,1,Taro"},
         false,
         {Odd::UnreadRest}},
    };
    for (const Case& c : cases) {
        QFile::remove(dataPath());
        {
            QFile file(dataPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.what;
            std::string bytes = c.start;
            // Three times MaxReadBytes makes the filler reach beyond the limit of a look, so the
            // reader meets nothing else there. Zero bytes need no filler because the hole supplies
            // them.
            if (c.filler != '\0')
                bytes.append(3 * MaxReadBytes, c.filler);
            ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                      static_cast<qint64>(bytes.size()));
            // A hole: no disk is used for it.
            ASSERT_TRUE(file.resize(Huge)) << c.what;
        }
        const long long before = bytesReadByProcess();
        const DataFileContents contents = readDataFile(dataPath());
        const long long read = bytesReadByProcess() - before;

        EXPECT_EQ(contents.state, DataFileState::Read) << c.what;
        EXPECT_EQ(contents.lines, c.lines) << c.what;
        EXPECT_EQ(contents.moreThanMax, c.moreThanMax) << c.what;
        // Compares only the kinds of finding, in order; the line number of UnreadRest would depend
        // on MaxReadBytes.
        std::vector<Odd> oddities;
        for (const DataFileFinding& finding : contents.findings)
            oddities.push_back(finding.oddity);
        EXPECT_EQ(oddities, c.findings) << c.what;
        // Two looks of at most MaxReadBytes each, a byte beyond each, and the reading of the
        // process's own counter.
        if (before >= 0) {
            EXPECT_LE(read, 2 * MaxReadBytes + 4096) << c.what;
        }
    }
    QFile::remove(dataPath());
}

TEST_F(ReadDataFileTest, ReadsAFileRightAtTheLimitWhole)
{
    // Blank lines up to exactly MaxReadBytes: everything was looked at, nothing is left unread.
    const std::string taro = "1990/10/02,1,Taro\r\n";
    // The person's line takes 19 bytes and the LFs take the rest, so the total is MaxReadBytes to
    // the byte.
    std::string bytes = taro + std::string(static_cast<size_t>(MaxReadBytes) - taro.size(), '\n');
    const DataFileContents exact = readBytes(bytes);
    EXPECT_EQ(exact.lines, Lines{"1990/10/02,1,Taro"});
    EXPECT_TRUE(exact.findings.empty());
    const DataFileContents over = readBytes(bytes + "\n");
    EXPECT_EQ(over.lines, Lines{"1990/10/02,1,Taro"});
    EXPECT_EQ(over.findings,
              (std::vector<DataFileFinding>{
                  {DataFileOddity::UnreadRest, static_cast<int>(MaxReadBytes - taro.size()) + 2}}));
}

// Files from a seed: lines of 0 to 400 bytes (so that lines cross the reader's chunks of a few
// KiB and of 64 KiB, and pieces cross them too), CR, LF, NUL and 0x1A scattered among them.
std::string randomFile(unsigned seed)
{
    // The engine's sequence is fixed by the standard but the distributions' results are not, so a
    // seed gives the same file only with the same standard library.
    std::mt19937 random(seed);
    // Going up to 700 lets some files pass the 512-line limit while others stay below it.
    const int lineCount = std::uniform_int_distribution<int>(1, 700)(random);
    std::uniform_int_distribution<int> length(0, 400);
    std::uniform_int_distribution<int> roll(0, 9999);
    std::string bytes;
    for (int i = 0; i < lineCount; ++i) {
        const int n = length(random);
        for (int k = 0; k < n; ++k) {
            const int r = roll(random);
            // Out of 10000 rolls, 40 give CR, 5 give NUL, 1 gives 0x1A and 14 give LF; the rest
            // become letters, such as 100 giving 'w'. The end mark is kept this rare because it
            // hides everything after it.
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
    // The LFs keep lines at 199 bytes or fewer and their number near 330, so the reader is not
    // stopped by the 512-entry limit before it gets to the mark.
    for (size_t k = 100; k < crLfAtMark.size(); k += 200)
        crLfAtMark[k] = '\n';
    // The CR lands at offset 65535 and its LF at 65536, so a 64 KiB chunk ends between the two.
    crLfAtMark += "\r\nlast\r\n";
    // Keeps the CR as the last byte of the first 64 KiB and puts 0x1A first in the next; "never"
    // must not turn up among the lines.
    std::string endAtMark = crLfAtMark.substr(0, 65536) + "\x1A" + "never\r\n";
    // The look for CR line ends crosses a chunk too, and an LF far behind it undoes them.
    std::string crOnly;
    // Each round adds 15 bytes, so the loop ends at 70005, past 64 KiB.
    while (crOnly.size() < 70000)
        crOnly += "1990/10/02,1,p\r";
    // The same CR text three ways: CRs as line ends, CRs made stray by a final LF, and CRs still
    // line ends because the LF is behind an end mark.
    std::vector<std::string> files = {crLfAtMark, endAtMark, crOnly, crOnly + "\n",
                                      crOnly + "\x1A\n"};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        files.push_back(randomFile(seed));
        // Without its LFs: a file of CR line ends.
        std::string noLf = files.back();
        // CR LF ends become CR, while lines that ended in a bare LF run into the next one, which
        // also yields more long lines.
        noLf.erase(std::remove(noLf.begin(), noLf.end(), '\n'), noLf.end());
        files.push_back(noLf);
    }

    // Five handmade files come first, then two for each seed. A failing index i from 5 on belongs
    // to seed (i - 5) / 2 + 1, and an even i is the variant without LFs: file 20 is seed 8 without
    // its LFs.
    for (size_t i = 0; i < files.size(); ++i) {
        const testsupport::ModelFile expected = testsupport::modelRead(files[i]);
        const DataFileContents contents = readBytes(files[i]);
        EXPECT_EQ(contents.state, DataFileState::Read) << "file " << i;
        EXPECT_EQ(contents.lines, expected.lines) << "file " << i;
        EXPECT_EQ(contents.moreThanMax, expected.moreThanMax) << "file " << i;
        EXPECT_EQ(contents.lineNumbers, expected.lineNumbers) << "file " << i;
        EXPECT_EQ(contents.findings, expected.findings) << "file " << i;
    }
}

TEST_F(ReadDataFileTest, ReportsMissingOnlyWhenNothingIsAtThePath)
{
    // Nothing has been written in this test's folder. A missing file is a state of its own, with
    // no error text.
    const DataFileContents contents = readDataFile(dataPath());
    EXPECT_EQ(contents.state, DataFileState::Missing);
    EXPECT_TRUE(contents.lines.empty());
    EXPECT_FALSE(contents.moreThanMax);
    EXPECT_TRUE(contents.error.isEmpty());
}

TEST_F(ReadDataFileTest, ReportsADirectoryAtThePathAsUnreadableNamingThePath)
{
    // The directory takes the very name of the data file, so something exists at the path and
    // Missing would be the wrong answer.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Wendrel.dat")));
    const DataFileContents contents = readDataFile(dataPath());
    EXPECT_EQ(contents.state, DataFileState::Unreadable);
    EXPECT_TRUE(contents.lines.empty());
    EXPECT_TRUE(contents.error.startsWith(QDir::toNativeSeparators(dataPath()) +
                                          QString::fromUtf8(" を読み込めません: ")))
        << contents.error.toStdString();
    EXPECT_TRUE(contents.error.contains(QString::fromUtf8("フォルダー")));
}

TEST_F(ReadDataFileTest, ReportsAPipeAtThePathAsUnreadableInsteadOfWaitingForAWriter)
{
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A reader that simply opened the path would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataPath()).constData(), 0600), 0);
    const DataFileContents contents = readDataFile(dataPath());
    EXPECT_EQ(contents.state, DataFileState::Unreadable);
    EXPECT_FALSE(contents.error.isEmpty());
}

TEST_F(ReadDataFileTest, ReportsAReadErrorAsUnreadableNotAsAShortTable)
{
    // Reading this process's own memory image from offset 0 fails with an I/O error.
    const QString path = QStringLiteral("/proc/self/mem");
    // Passing isFile also means the path is not turned away as a directory, so the failure has to
    // come from the read itself.
    if (!QFileInfo(path).isFile())
        GTEST_SKIP() << "no /proc/self/mem";
    const DataFileContents contents = readDataFile(path);
    // An empty file gives Read with no lines, so a failed read must differ in its state; otherwise
    // it would pass for an empty table.
    EXPECT_EQ(contents.state, DataFileState::Unreadable);
    EXPECT_TRUE(contents.lines.empty());
    EXPECT_TRUE(contents.error.startsWith(path + QString::fromUtf8(" を読み込めません: ")));
}

} // namespace
