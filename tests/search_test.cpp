/*
 * Runs the linear, binary and hash searches against a RecordingDisplay and compares the full log
 * of display calls with strings built by the helpers below. Other tests cover the storage table's
 * starting state and colours, the hash arithmetic at the int16 limits, and the code page 932 key
 * code, which is checked against iconv where that header exists. Still others cover the probe
 * counts behind the method comparison and the LastSearchKey observer. Each parameterised case
 * passes only if every call, pause and colour change matches in order.
 */
#include <gtest/gtest.h>
#if __has_include(<iconv.h>)
#include <iconv.h>
#endif

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "binary_search.h"
#include "hash_search.h"
#include "key_code.h"
#include "last_search_key.h"
#include "linear_search.h"
#include "probe_counts.h"
#include "recording_display.h"
#include "search_display.h"
#include "search_methods.h"
#include "storage_table.h"
#include "utf8.h"

namespace quorvane {
namespace {

using testing::RecordingDisplay;

// The prompts as the learner reads them, written out here rather than taken from the code.
const std::string kStep = "[確認したらOKを押して下さい。]";
// Shown in place of a result prompt when the key is not stored; it ends every not-found log.
const std::string kNone = "[該当無し]";

// For linear search the probe count equals the address, so LinearFound passes the address twice:
// "C" gives Found(3, 3).
std::string Found(int address, int probes) {
    return "[" + std::to_string(address) + " 番目に存在( " + std::to_string(probes) +
           " 回で探索しました)]";
}
// Appears only when the key's hash lands on a table address; keys hashing elsewhere, or with no
// code at all, skip it (see the Hash cases).
std::string HashValue(int hash) {
    return "[ハッシュ値は " + std::to_string(hash) + " です。確認したらOKを押して下さい。]";
}
// Unlike Found, it carries no probe count, since a hash search reads one row.
std::string HashFound(int address) {
    return "[" + std::to_string(address) + " 番目に存在]";
}

// Linear probes 1 to last: count, red, pause, white, read.
std::string LinearScan(int last) {
    // With last = 2 this yields " #1 R1 <step> W1 ?1 #2 R2 <step> W2 ?2".
    std::string log;
    for (int i = 1; i <= last; ++i) {
        const std::string n = std::to_string(i);
        log += " #" + n + " R" + n + " " + kStep + " W" + n + " ?" + n;
    }
    return log;
}

// The key is first written into row 27 and that row turned green. After the scan the found row is
// red again, the result is shown, and row 27 goes white and gets "[" back.
std::string LinearFound(const std::string& key, int address) {
    return "clear k =27:" + key + " G27" + LinearScan(address) + " R" + std::to_string(address) +
           " " + Found(address, address) + " W27 =27:[";
}

// The key sits in row 27, so an absent key stops there after 27 probes and no row is left red.
std::string LinearNotFound(const std::string& key) {
    return "clear k =27:" + key + " G27" + LinearScan(27) + " " + kNone + " W27 =27:[";
}

// One binary probe of the range low..high at mid.
std::string BinaryProbe(int count, int low, int high, int mid) {
    // The range ends are coloured green and the middle red, then after the pause all three go
    // white before the middle letter is read. For example, BinaryProbe(2, 14, 26, 20) starts " #2
    // G14 G26 R20".
    const std::string l = std::to_string(low);
    const std::string h = std::to_string(high);
    const std::string m = std::to_string(mid);
    return " #" + std::to_string(count) + " G" + l + " G" + h + " R" + m + " " + kStep + " W" + l +
           " W" + h + " W" + m + " ?" + m;
}

// The probes that every key above "Y" makes: 13, 20, 23, 25, 26.
const std::string kBinaryToTop = BinaryProbe(1, 1, 26, 13) + BinaryProbe(2, 14, 26, 20) +
                                 BinaryProbe(3, 21, 26, 23) + BinaryProbe(4, 24, 26, 25) +
                                 BinaryProbe(5, 26, 26, 26);
// The probes that every key below "B" makes: 13, 6, 3, 1.
const std::string kBinaryToBottom = BinaryProbe(1, 1, 26, 13) + BinaryProbe(2, 1, 12, 6) +
                                    BinaryProbe(3, 1, 5, 3) + BinaryProbe(4, 1, 2, 1);

// key is given to the RecordingDisplay as the search key; log is the whole expected call log; name
// labels the instance and is all that PrintTo shows.
struct SearchCase {
    const char* name;
    std::function<void(SearchDisplay&)> search;
    std::string key;
    std::string log;
};

// Keeps gtest from trying to print the std::function when a case fails.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchLog : public ::testing::TestWithParam<SearchCase> {};

// An empty OutOfTable() means the search touched no address outside the table.
TEST_P(SearchLog, MakesExactlyTheseCalls) {
    RecordingDisplay display(GetParam().key);
    GetParam().search(display);
    EXPECT_EQ(display.Log(), GetParam().log);
    EXPECT_TRUE(display.OutOfTable().empty());
}

const std::string kEmoji = "\xF0\x9F\x98\x80";   // U+1F600, beyond the BMP
const std::string kHangul = "\xED\x95\x9C";      // U+D55C, not in code page 932
const std::string kHiraganaA = "\xE3\x81\x82";   // あ, 0x82A0: hash -24
const std::string kKan = "\xE6\xBC\xA2";         // 漢, 0x8ABF: hash 1
const std::string kHalfwidthA = "\xEF\xBD\xB1";  // ｱ, 0xB1 = 177: hash 9
// 0xFF can never occur in well-formed UTF-8.
const std::string kInvalidUtf8 = "\xFF";
const std::string kSurrogate = "\xED\xA0\x80";  // an encoded UTF-16 surrogate, not UTF-8

// Every key not stored costs the full 27 probes, whatever kind of text it is, because the scan
// always ends on the sentinel row.
INSTANTIATE_TEST_SUITE_P(
    Linear, SearchLog,
    ::testing::Values(SearchCase{"FirstLetter", LinearSearch, "A", LinearFound("A", 1)},
                      SearchCase{"ThirdLetter", LinearSearch, "C", LinearFound("C", 3)},
                      SearchCase{"LastLetter", LinearSearch, "Z", LinearFound("Z", 26)},
                      SearchCase{"LowerCase", LinearSearch, "a", LinearNotFound("a")},
                      SearchCase{"Digit", LinearSearch, "1", LinearNotFound("1")},
                      SearchCase{"SentinelLetter", LinearSearch, "[", LinearNotFound("[")},
                      SearchCase{"Empty", LinearSearch, "", LinearNotFound("")},
                      SearchCase{"BeyondBmp", LinearSearch, kEmoji, LinearNotFound(kEmoji)},
                      SearchCase{"InvalidUtf8", LinearSearch, kInvalidUtf8,
                                 LinearNotFound(kInvalidUtf8)}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected paths send "[", "a" and the emoji above "Z", and "" and "1" below "A". "A" takes
// four probes (13, 6, 3, 1), "M" one, and "Z" five.
INSTANTIATE_TEST_SUITE_P(
    Binary, SearchLog,
    ::testing::Values(
        SearchCase{"Middle", BinarySearch, "M",
                   "clear k" + BinaryProbe(1, 1, 26, 13) + " R13 " + Found(13, 1)},
        SearchCase{"First", BinarySearch, "A", "clear k" + kBinaryToBottom + " R1 " + Found(1, 4)},
        SearchCase{"Third", BinarySearch, "C",
                   "clear k" + BinaryProbe(1, 1, 26, 13) + BinaryProbe(2, 1, 12, 6) +
                       BinaryProbe(3, 1, 5, 3) + " R3 " + Found(3, 3)},
        SearchCase{"Last", BinarySearch, "Z", "clear k" + kBinaryToTop + " R26 " + Found(26, 5)},
        SearchCase{"SentinelLetter", BinarySearch, "[", "clear k" + kBinaryToTop + " " + kNone},
        SearchCase{"LowerCase", BinarySearch, "a", "clear k" + kBinaryToTop + " " + kNone},
        SearchCase{"BeyondBmp", BinarySearch, kEmoji, "clear k" + kBinaryToTop + " " + kNone},
        SearchCase{"Empty", BinarySearch, "", "clear k" + kBinaryToBottom + " " + kNone},
        SearchCase{"Digit", BinarySearch, "1", "clear k" + kBinaryToBottom + " " + kNone}),
    [](const auto& info) { return std::string(info.param.name); });

// The hash values expected here come from HashAddress on the KeyCode of the key's first character.
// "a" hashes to 7, where "G" is stored, so the single read finds no match and no other row is
// tried. Keys without a key code ("", Hangul, emoji, invalid or surrogate bytes) and あ, whose hash
// is -24, get no hash prompt and no read.
INSTANTIATE_TEST_SUITE_P(
    Hash, SearchLog,
    ::testing::Values(
        SearchCase{"First", HashSearch, "A",
                   "clear #1 k " + HashValue(1) + " ?1 R1 " + HashFound(1)},
        SearchCase{"Seventh", HashSearch, "G",
                   "clear #1 k " + HashValue(7) + " ?7 R7 " + HashFound(7)},
        SearchCase{"Last", HashSearch, "Z",
                   "clear #1 k " + HashValue(26) + " ?26 R26 " + HashFound(26)},
        SearchCase{"LowerCase", HashSearch, "a", "clear #1 k " + HashValue(7) + " ?7 " + kNone},
        SearchCase{"SentinelLetter", HashSearch, "[",
                   "clear #1 k " + HashValue(1) + " ?1 " + kNone},
        SearchCase{"Digit", HashSearch, "0", "clear #1 k " + HashValue(10) + " ?10 " + kNone},
        SearchCase{"HalfwidthKatakana", HashSearch, kHalfwidthA,
                   "clear #1 k " + HashValue(9) + " ?9 " + kNone},
        SearchCase{"DoubleByteHashingToOne", HashSearch, kKan,
                   "clear #1 k " + HashValue(1) + " ?1 " + kNone},
        // Keys that hash to no address of the table: no hash value, nothing read or coloured.
        SearchCase{"DoubleByteBelowTable", HashSearch, kHiraganaA, "clear #1 k " + kNone},
        SearchCase{"Empty", HashSearch, "", "clear #1 k " + kNone},
        SearchCase{"NotInCodePage", HashSearch, kHangul, "clear #1 k " + kNone},
        SearchCase{"BeyondBmp", HashSearch, kEmoji, "clear #1 k " + kNone},
        SearchCase{"InvalidUtf8", HashSearch, kInvalidUtf8, "clear #1 k " + kNone},
        SearchCase{"EncodedSurrogate", HashSearch, kSurrogate, "clear #1 k " + kNone}),
    [](const auto& info) { return std::string(info.param.name); });

// An observer changes nothing on the display: the observed search makes the same calls, plus
// one read of each probed letter ahead of its pause, which the observer is told about at once.
TEST(SearchObserver, SeesEveryProbeAndChangesNoDisplayCall) {
    // Writes "p<address>" into the same log the moment it is told of a probe, so the note lands
    // right after the extra read.
    class ProbeNoter : public SearchObserver {
    public:
        explicit ProbeNoter(RecordingDisplay& display) : display_(display) {}
        void Probed(const Probe& probe) override {
            display_.Note("p" + std::to_string(probe.address));
        }

    private:
        RecordingDisplay& display_;
    };
    // Each method is run twice per key, once plainly through SearchOf and once through RunSearch
    // with the observer, each on its own fresh display.
    for (const SearchMethod method : kSearchMethods) {
        for (const std::string& key : {std::string("A"), std::string("C"), std::string("Z"),
                                       std::string("a"), std::string(), kHiraganaA, kKan}) {
            RecordingDisplay plain(key);
            SearchOf(method)(plain);
            RecordingDisplay observed(key);
            ProbeNoter noter(observed);
            RunSearch(method, observed, &noter);

            // Removes each " ?n pn" pair, the extra read and its note, from the observed log,
            // which should leave the plain log. For n = 13 the pair " ?13 p13" is 8 characters, 4
            // + 2 × 2.
            std::string log = observed.Log();
            for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
                const std::string n = std::to_string(address);
                // Searched again until none remain, since linear and binary searches probe several
                // addresses.
                for (std::size_t at; (at = log.find(" ?" + n + " p" + n)) != std::string::npos;) {
                    log.erase(at, 4 + 2 * n.size());
                }
            }
            EXPECT_EQ(log, plain.Log()) << ::testing::PrintToString(key);
        }
    }
}

// Rows 1 to 26 start as "A" to "Z", and row 27, the sentinel, starts as "[".
TEST(StorageTable, StartsFilledAndWhite) {
    const StorageTable table;
    EXPECT_EQ(table.Letter(1), "A");
    EXPECT_EQ(table.Letter(26), "Z");
    EXPECT_EQ(table.Letter(27), "[");
    EXPECT_EQ(AddressText(27), "27");
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        EXPECT_EQ(table.Color(address), CellColor::White) << address;
    }
}

TEST(StorageTable, CellColoursAreExact) {
    EXPECT_EQ(RgbOf(CellColor::White), (Rgb{255, 255, 255}));
    EXPECT_EQ(RgbOf(CellColor::Green), (Rgb{0, 255, 0}));
    EXPECT_EQ(RgbOf(CellColor::Red), (Rgb{255, 0, 0}));
}

// Run for both non-white sentinel colours, so a reset of row 27 to either one, or to white, would
// show.
TEST(ClearAddressColors, WhitensTheDataRowsAndLeavesTheSentinel) {
    for (const CellColor sentinel : {CellColor::Green, CellColor::Red}) {
        RecordingDisplay display;
        display.SetAddressColor(1, CellColor::Red);
        display.SetAddressColor(26, CellColor::Green);
        display.SetAddressColor(27, sentinel);
        ClearAddressColors(display);
        EXPECT_EQ(display.Table().Color(1), CellColor::White);
        EXPECT_EQ(display.Table().Color(26), CellColor::White);
        EXPECT_EQ(display.Table().Color(27), sentinel);
    }
}

// Whatever happens to the table while a prompt waits (here the sentinel row gets its start
// letter back, as a second search on the same table would leave it), the scan ends on row 27.
TEST(LinearSearch, EndsOnTheSentinelRowEvenWhenTheKeyIsGoneFromIt) {
    // Restores row 27's starting letter at every pause, so after the first pause the key "a" is no
    // longer in the sentinel row. The scan must still stop at row 27 rather than run past the
    // table.
    class LosesTheSentinel : public RecordingDisplay {
    public:
        using RecordingDisplay::RecordingDisplay;
        void Prompt(std::string_view text) override {
            SetLetter(27, InitialLetter(27));
            RecordingDisplay::Prompt(text);
        }
    } display("a");

    LinearSearch(display);
    EXPECT_TRUE(display.OutOfTable().empty());
    // 27 probe pauses plus the not-found prompt.
    EXPECT_EQ(display.Prompts().size(), 28U);
    // Prompts() holds the texts without the brackets that the log shows around them.
    EXPECT_EQ("[" + display.Prompts().back() + "]", kNone);
    EXPECT_EQ(display.ProbeCount(), "27");
}

// Records row 27's letter and colour at each pause.
TEST(LinearSearch, RowTwentySevenHoldsTheKeyUntilTheResultIsDismissed) {
    // Seen at each pause: the sentinel shows the key and stays green until it is probed itself.
    class Watcher : public RecordingDisplay {
    public:
        using RecordingDisplay::RecordingDisplay;
        void Prompt(std::string_view text) override {
            seen.push_back(Table().Letter(27) + (Table().Color(27) == CellColor::Green ? " green"
                                                 : Table().Color(27) == CellColor::Red ? " red"
                                                                                       : " white"));
            RecordingDisplay::Prompt(text);
        }
        std::vector<std::string> seen;
    } display("a");

    LinearSearch(display);

    ASSERT_EQ(display.seen.size(), 28U);
    EXPECT_EQ(display.seen[0], "a green");
    EXPECT_EQ(display.seen[25], "a green");
    EXPECT_EQ(display.seen[26], "a red");    // the 27th probe
    EXPECT_EQ(display.seen[27], "a white");  // "該当無し"
    // Once the result is dismissed, the sentinel's letter is restored and the row turned white.
    EXPECT_EQ(display.Table().Letter(27), "[");
    EXPECT_EQ(display.Table().Color(27), CellColor::White);
    EXPECT_EQ(display.ProbeCount(), "27");
}

// "K" is stored at 11 and "B" at 2. The second search must whiten row 11 before leaving row 2 red,
// and every method must do so.
TEST(Searches, LeaveTheFoundAddressRedUntilTheNextSearch) {
    for (const auto& search : {LinearSearch, BinarySearch, HashSearch}) {
        RecordingDisplay display("K");
        search(display);
        EXPECT_EQ(display.Table().Color(11), CellColor::Red);
        display.SetSearchKey("B");
        search(display);
        EXPECT_EQ(display.Table().Color(11), CellColor::White);
        EXPECT_EQ(display.Table().Color(2), CellColor::Red);
    }
}

// Includes the int16 limits -32768 and 32767, and negative codes where the result follows the
// dividend's sign.
TEST(HashAddress, FollowsTheDividendsSignAtTheCorners) {
    const struct {
        std::int16_t code;
        std::int16_t hash;
    } cases[] = {
        {65, 1},  {90, 26}, {0, 14},  {255, 9},      {-1, 13},    {-13, 1},
        {-14, 0}, {-39, 1}, {-40, 0}, {-32768, -20}, {32767, 21},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HashAddress(c.code), c.hash) << c.code;
    }
}

// Double-byte codes are read as signed 16-bit values, so 0x82A0 (33440) becomes 33440 - 65536 =
// -32096. A NUL byte yields the code 0 rather than no code, while "" yields nullopt.
TEST(KeyCode, IsTheCodePage932CodeOfTheFirstCharacter) {
    const struct {
        std::string key;
        std::optional<std::int16_t> code;
    } cases[] = {
        {"A", 65},
        {"\\", 92},
        {"~", 126},
        {std::string(1, '\0'), 0},
        {"\xEF\xBD\xA1", 0xA1},                           // ｡ U+FF61
        {kHalfwidthA, 0xB1},                              // ｱ
        {"\xEF\xBE\x9F", 0xDF},                           // ﾟ U+FF9F
        {kHiraganaA, static_cast<std::int16_t>(-32096)},  // 0x82A0
        {kKan, static_cast<std::int16_t>(-30017)},        // 0x8ABF
        {"A" + kInvalidUtf8, 65},                         // only the first character counts
        {kHiraganaA + "B", static_cast<std::int16_t>(-32096)},
        {"", std::nullopt},
        {kEmoji, std::nullopt},
        {kHangul, std::nullopt},
        {kInvalidUtf8, std::nullopt},
        {kSurrogate, std::nullopt},
        {"\xE3\x81", std::nullopt},  // cut short
        {"\xC0\x81", std::nullopt},  // overlong
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCode(c.key), c.code) << ::testing::PrintToString(c.key);
    }
}

// Characters that a best-fit converter would turn into a neighbour have no code: the key code
// is the same on every platform.
TEST(KeyCode, GivesNoBestFitSubstitute) {
    const struct {
        std::string key;
        std::optional<std::int16_t> code;
    } cases[] = {
        {"\xC3\x80", std::nullopt},                           // À, not "A"
        {"\xC3\xA9", std::nullopt},                           // é, not "e"
        {"\xC2\xA9", std::nullopt},                           // ©, not "c"
        {"\xE2\x82\xAC", std::nullopt},                       // €
        {"\xC2\xA5", 0x5C},                                   // ¥ is the yen sign's own byte
        {"\xE2\x91\xA0", static_cast<std::int16_t>(0x8740)},  // ①, an NEC special
        {"\xE2\x80\x96", static_cast<std::int16_t>(0x8161)},  // ‖ and ∥ share a code
        {"\xE2\x88\xA5", static_cast<std::int16_t>(0x8161)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCode(c.key), c.code) << ::testing::PrintToString(c.key);
    }
}

#if __has_include(<iconv.h>)
// The table compiled in agrees with glibc's converter for every character of the basic plane
// and for samples beyond it.
TEST(KeyCode, AgreesWithGlibcForEveryCharacter) {
    // Converts UTF-8 to CP932; the result is compared with KeyCode for each character.
    iconv_t converter = iconv_open("CP932", "UTF-8");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));  // NOLINT(performance-no-int-to-ptr)
    const auto glibc = [&](std::string character) -> std::optional<std::int16_t> {
        std::array<char, 4> out{};
        char* in = character.data();
        std::size_t inLeft = character.size();
        char* outNext = out.data();
        std::size_t outLeft = out.size();
        // Resets the conversion state so nothing from the previous character affects this one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // A character iconv cannot convert is counted as having no code, as KeyCode returns
        // nullopt.
        if (iconv(converter, &in, &inLeft, &outNext, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(out.at(i)); };
        // The count of bytes written. One byte is the code itself, two are combined high byte
        // first and cast to int16 to match KeyCode's signed values, and any other count gives no
        // code.
        switch (out.size() - outLeft) {
            case 1:
                return byte(0);
            case 2:
                return static_cast<std::int16_t>(byte(0) << 8U | byte(1));
            default:
                return std::nullopt;
        }
    };
    std::vector<char32_t> codes;
    // Surrogate code points are left out; they are covered separately by kSurrogate.
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        if (code < 0xD800 || code > 0xDFFF) {
            codes.push_back(code);
        }
    }
    codes.insert(codes.end(), {0x10000, 0x1F600, 0x20B9F, 0x2A6B2, 0xE0100, 0x10FFFF});
    std::size_t encoded = 0;
    for (const char32_t code : codes) {
        const std::string character = EncodeUtf8(code);
        const std::optional<std::int16_t> expected = glibc(character);
        // ASSERT stops at the first disagreement instead of reporting thousands.
        ASSERT_EQ(KeyCode(character), expected) << "U+" << std::hex << static_cast<unsigned>(code);
        encoded += expected.has_value() ? 1 : 0;
    }
    // Guards against a pass in which iconv converts almost nothing and both sides agree on
    // nullopt.
    EXPECT_GT(encoded, 7000U);
    iconv_close(converter);
}
#endif

// The comparison's figures come from running the searches, so they are checked here against
// what the searches are known to cost, key by key.
TEST(MeasureProbes, CountsWhatEachSearchCosts) {
    // Expects rows "A" to "Z" in address order, followed by one absent key, "a".
    const std::vector<KeyProbes> rows = MeasureProbes();
    ASSERT_EQ(rows.size(), 27U);
    // Binary probes for A to Z: the depth of each address in the search tree over 1 to 26.
    const int binary[] = {4, 5, 3, 4, 5, 2, 4, 5, 3, 5, 4, 5, 1,
                          4, 5, 3, 5, 4, 5, 2, 4, 5, 3, 5, 4, 5};
    for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
        const KeyProbes& row = rows.at(address - 1);
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.key, std::string(1, static_cast<char>('A' + address - 1)));
        EXPECT_TRUE(row.stored);
        // Probe counts are ordered linear, binary, hash; a linear search for the letter at address
        // n costs n probes.
        EXPECT_EQ(row.probes, (std::array{address, binary[address - 1], 1}));
    }
    const KeyProbes& absent = rows.back();
    EXPECT_EQ(absent.key, "a");
    EXPECT_FALSE(absent.stored);
    // The absent key costs 27 linear probes (up to the sentinel), 5 binary and 1 hash.
    EXPECT_EQ(absent.probes, (std::array{27, 5, 1}));

    const auto summaries = Summarize(rows);
    // These figures cover only the stored rows. Linear: (1 + … + 26) / 26 = 351 / 26 = 13.5.
    // Binary: (1 + 2·2 + 4·3 + 8·4 + 11·5) / 26 = 104 / 26 = 4.0. Counting the absent row would
    // change both means and make the linear maximum 27.
    const double means[] = {13.5, 4.0, 1.0};
    const int maxima[] = {26, 5, 1};
    for (std::size_t method = 0; method < summaries.size(); ++method) {
        EXPECT_DOUBLE_EQ(summaries.at(method).mean, means[method]) << method;
        EXPECT_EQ(summaries.at(method).max, maxima[method]) << method;
    }
}

// Used as the search observer, it records the key each search starts with, the empty key included,
// and calls the listener once per search. After SetListener({}) the key is still tracked, but no
// one is told.
TEST(LastSearchKey, FollowsEverySearchStartedOnTheDisplay) {
    LastSearchKey last;
    std::vector<std::string> told;
    last.SetListener([&told](const std::string& key) { told.push_back(key); });
    EXPECT_FALSE(last.Key().has_value());

    RecordingDisplay display;
    for (const char* key : {"K", "a", ""}) {
        display.SetSearchKey(key);
        RunSearch(SearchMethod::Binary, display, &last);
        EXPECT_EQ(last.Key(), key);
    }
    EXPECT_EQ(told, (std::vector<std::string>{"K", "a", ""}));

    last.SetListener({});
    display.SetSearchKey("Q");
    RunSearch(SearchMethod::Hash, display, &last);
    EXPECT_EQ(last.Key(), "Q");
    EXPECT_EQ(told.size(), 3U);
}

}  // namespace
}  // namespace quorvane
