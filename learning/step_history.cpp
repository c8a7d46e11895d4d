/*
 * Keeps, for each search the observer events tell, a picture of the table at every prompted step,
 * so any step can be shown again. SearchStarted opens a Search numbered by count_; Probed and
 * ResultReached mark the step that is due, and the next Prompting stores the picture for it, each
 * row's colour packed into two bits. SearchFinished closes the search. Lookups by StepTag find the
 * search from its number and the step by its probe. Paint redraws only what differs from what a
 * display already shows.
 */
#include "step_history.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr int kBitsPerCell = 2;
constexpr std::size_t kCellsPerWord = 64 / kBitsPerCell;
constexpr std::uint64_t kCellMask = 0b11;
// A picture of kRowCount rows or fewer fits wholly in `colors`, so `more` stays empty for it.
static_assert(kRowCount <= kCellsPerWord);

// Rows 0 to 31 go into step.colors and the rest into step.more: with 40 rows, `more` gets one
// word, and row 35 lands in more[0] at bit 6. Colours are OR-ed in, so step.colors must be zero on
// entry.
void Pack(const std::vector<CellColor>& colors, StepHistory::Step& step) {
    const std::size_t words = (colors.size() + kCellsPerWord - 1) / kCellsPerWord;
    step.more.assign(words > 1 ? words - 1 : 0, 0);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        std::uint64_t& word = i < kCellsPerWord ? step.colors : step.more[i / kCellsPerWord - 1];
        word |= static_cast<std::uint64_t>(colors[i]) << ((i % kCellsPerWord) * kBitsPerCell);
    }
}

std::vector<CellColor> Unpack(const StepHistory::Step& step, int rows) {
    std::vector<CellColor> colors(static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::size_t more = i / kCellsPerWord;
        // Rows beyond the stored words read as zero, so asking for more rows than were packed
        // gives colour 0 for them.
        const std::uint64_t word = more == 0                  ? step.colors
                                   : more <= step.more.size() ? step.more[more - 1]
                                                              : 0;
        colors[i] =
            static_cast<CellColor>((word >> ((i % kCellsPerWord) * kBitsPerCell)) & kCellMask);
    }
    return colors;
}

// Heap bytes a string holds beyond its own object (none while it fits in place).
std::size_t HeapBytes(const std::string& text) {
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

}  // namespace

// Passing the same picture as `shown` paints nothing; passing an empty `shown` paints every row.
void Paint(const TablePicture& picture, const TablePicture& shown, SearchDisplay& display) {
    const auto rows = static_cast<int>(picture.colors.size());
    for (int address = kFirstAddress; address <= rows; ++address) {
        // A row the display's picture lacks is painted whatever it shows.
        if (address > static_cast<int>(shown.colors.size()) ||
            picture.Color(address) != shown.Color(address)) {
            display.SetAddressColor(address, picture.Color(address));
        }
    }
    if (picture.counter != shown.counter) {
        display.SetProbeCount(picture.counter);
    }
}

const StepHistory::Search* StepHistory::Find(int number) const {
    // Numbers rise by one from search to search, so the place follows from the first kept.
    if (searches_.empty() || number < searches_.front().number) {
        return nullptr;
    }
    // With the first kept search numbered 7, search 9 is at index 2.
    const auto index = static_cast<std::size_t>(number - searches_.front().number);
    return index < searches_.size() ? &searches_[index] : nullptr;
}

std::optional<std::size_t> StepHistory::IndexOf(StepTag tag) const {
    const Search* search = Find(tag.search);
    if (search == nullptr || !tag.IsStep()) {
        return std::nullopt;
    }
    // The first step with the tag's probe number is taken.
    const auto step = std::find_if(search->steps.begin(), search->steps.end(),
                                   [&](const Step& s) { return s.probe == tag.probe; });
    if (step == search->steps.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(step - search->steps.begin());
}

std::optional<TablePicture> StepHistory::Picture(StepTag tag) const {
    const std::optional<std::size_t> index = IndexOf(tag);
    if (!index) {
        return std::nullopt;
    }
    const Step& step = Find(tag.search)->steps[*index];
    return TablePicture{Unpack(step, Find(tag.search)->rows), step.counter};
}

std::optional<StepHistory::Beside> StepHistory::BesideAt(StepTag tag) const {
    const std::optional<std::size_t> index = IndexOf(tag);
    if (!index) {
        return std::nullopt;
    }
    return Find(tag.search)->steps[*index].beside;
}

void StepHistory::Clear() {
    // Also dropping the due step means a Prompting that comes after a clear stores nothing.
    searches_ = std::vector<Search>();  // its room too: a clear gives the memory back
    due_.reset();
}

std::size_t StepHistory::Bytes() const {
    // Capacities are counted, not sizes, so room that is reserved but unused counts too.
    std::size_t bytes = sizeof(*this) + searches_.capacity() * sizeof(Search);
    for (const Search& search : searches_) {
        bytes += HeapBytes(search.key) + search.steps.capacity() * sizeof(Step);
        for (const Step& step : search.steps) {
            bytes += HeapBytes(step.counter) + step.more.capacity() * sizeof(std::uint64_t);
        }
    }
    return bytes;
}

// Only the last search can be open; once it is finished, steps go nowhere until the next
// SearchStarted.
StepHistory::Search* StepHistory::Open() {
    return !searches_.empty() && !searches_.back().finished ? &searches_.back() : nullptr;
}

std::optional<StepTag> StepHistory::Due() const {
    if (searches_.empty() || searches_.back().finished || !due_) {
        return std::nullopt;
    }
    return StepTag{searches_.back().number, *due_};
}

// Each Probed or ResultReached yields at most one stored step: the due step is reset here even
// when nothing is stored, so a second prompt stores nothing. The Step starts with colors at zero,
// as Pack needs.
void StepHistory::Prompting(const TablePicture& picture, const Beside& beside) {
    if (Search* search = Open(); search != nullptr && due_) {
        Step step{0, {}, picture.counter, *due_, beside};
        Pack(picture.colors, step);
        search->steps.push_back(std::move(step));
    }
    due_.reset();
}

void StepHistory::SearchStarted(SearchMethod method, std::string_view key) {
    // A new search is pushed even if the last one was never finished; that one stays unfinished. A
    // step still due from it is dropped by the reset below.
    searches_.push_back({count_.Current(),
                         method,
                         std::string(key),
                         0,
                         terms_.Sentinel(),
                         terms_.table,
                         false,
                         {}});
    due_.reset();
}

void StepHistory::Probed(const Probe& probe) {
    if (Search* search = Open()) {
        ++search->probes;
        // A later probe before the prompt replaces the due number, so only the later probe's
        // picture is kept.
        due_ = probe.number;
    }
}

void StepHistory::ResultReached(std::string_view /*text*/) {
    if (Open() != nullptr) {
        due_ = StepTag::kResultStep;
    }
}

void StepHistory::SearchFinished() {
    if (Search* search = Open()) {
        search->finished = true;
        // The step list grows no further once finished, so its spare room is given back and Bytes
        // stops counting it.
        search->steps.shrink_to_fit();
    }
    due_.reset();
}

}  // namespace quorvane
