#include "step_history.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr int kBitsPerCell = 2;
constexpr std::uint64_t kCellMask = 0b11;
static_assert(kRowCount * kBitsPerCell <= 64);

std::uint64_t Pack(const std::array<CellColor, kRowCount>& colors) {
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        packed |= static_cast<std::uint64_t>(colors[i]) << (i * kBitsPerCell);
    }
    return packed;
}

std::array<CellColor, kRowCount> Unpack(std::uint64_t packed) {
    std::array<CellColor, kRowCount> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i] = static_cast<CellColor>((packed >> (i * kBitsPerCell)) & kCellMask);
    }
    return colors;
}

// Heap bytes a string holds beyond its own object (none while it fits in place).
std::size_t HeapBytes(const std::string& text) {
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

}  // namespace

void Paint(const TablePicture& picture, const TablePicture& shown, SearchDisplay& display) {
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        if (picture.Color(address) != shown.Color(address)) {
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
    const auto index = static_cast<std::size_t>(number - searches_.front().number);
    return index < searches_.size() ? &searches_[index] : nullptr;
}

std::optional<std::size_t> StepHistory::IndexOf(StepTag tag) const {
    const Search* search = Find(tag.search);
    if (search == nullptr || !tag.IsStep()) {
        return std::nullopt;
    }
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
    return TablePicture{Unpack(step.colors), step.counter};
}

std::optional<StepHistory::Beside> StepHistory::BesideAt(StepTag tag) const {
    const std::optional<std::size_t> index = IndexOf(tag);
    if (!index) {
        return std::nullopt;
    }
    return Find(tag.search)->steps[*index].beside;
}

void StepHistory::Clear() {
    searches_ = std::vector<Search>();  // its room too: a clear gives the memory back
    due_.reset();
}

std::size_t StepHistory::Bytes() const {
    std::size_t bytes = sizeof(*this) + searches_.capacity() * sizeof(Search);
    for (const Search& search : searches_) {
        bytes += HeapBytes(search.key) + search.steps.capacity() * sizeof(Step);
        for (const Step& step : search.steps) {
            bytes += HeapBytes(step.counter);
        }
    }
    return bytes;
}

StepHistory::Search* StepHistory::Open() {
    return !searches_.empty() && !searches_.back().finished ? &searches_.back() : nullptr;
}

std::optional<StepTag> StepHistory::Due() const {
    if (searches_.empty() || searches_.back().finished || !due_) {
        return std::nullopt;
    }
    return StepTag{searches_.back().number, *due_};
}

void StepHistory::Prompting(const TablePicture& picture, const Beside& beside) {
    if (Search* search = Open(); search != nullptr && due_) {
        search->steps.push_back({Pack(picture.colors), picture.counter, *due_, beside});
    }
    due_.reset();
}

void StepHistory::SearchStarted(SearchMethod method, std::string_view key) {
    searches_.push_back({count_.Current(), method, std::string(key), 0, false, {}});
    due_.reset();
}

void StepHistory::Probed(const Probe& probe) {
    if (Search* search = Open()) {
        ++search->probes;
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
        search->steps.shrink_to_fit();
    }
    due_.reset();
}

}  // namespace quorvane
