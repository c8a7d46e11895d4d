// The page's way into the lesson: the searches, their prompts and every text the page shows
// come from here, compiled to WebAssembly; the page's script only draws them.
//
// The page starts a search with start(method, key) and walks it with advance(): each call
// makes the next step's display calls on WebDisplay, which keeps the table as the page shows
// it and records the calls, and returns them with the pause to show (a search's prompt), or
// with no pause once the search is over. The page applies the calls in order, shows the pause
// as a modal dialog and calls advance() again on OK. Nothing waits inside the module.
//
// The learning panel reads the lesson's listeners here, never a copy of a search: the record's
// lines (recordFrom), 手順's state (procedure), the words beside the table (cues), the steps kept
// for review (steps, review), the comparison's figures (probes). A question of the prediction
// mode is answered with answer() before the next advance().

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "address_answer.h"
#include "collision_table.h"
#include "collision_texts.h"
#include "csv.h"
#include "lesson.h"
#include "messages.h"
#include "own_keys.h"
#include "own_table_texts.h"
#include "prediction_texts.h"
#include "probe_counts.h"
#include "procedure_tracker.h"
#include "procedures.h"
#include "search_display.h"
#include "search_methods.h"
#include "search_table.h"
#include "size_figures.h"
#include "size_texts.h"
#include "storage_table.h"
#include "text_style.h"
#include "tool_texts.h"
#include "utf8.h"
#include "window_texts.h"
#include "zoom_steps.h"

namespace quorvane {
namespace {

using emscripten::val;

val Text(std::string_view text) {
    return val(std::string(text));  // embind reads std::string as UTF-8
}

// The display calls a step made, as the page applies them: [op, address, value].
class CallLog {
public:
    void Add(const char* op, int address, val value) {
        val call = val::array();
        call.set(0, val(op));
        call.set(1, val(address));
        call.set(2, std::move(value));
        calls_.push_back(std::move(call));
    }
    val Take() {
        val calls = val::array();
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            calls.set(i, calls_[i]);
        }
        calls_.clear();
        return calls;
    }

private:
    std::vector<val> calls_;
};

// The table as the page shows it, and the calls that changed it since the last step.
class WebDisplay final : public SearchDisplay {
public:
    void SetAddressColor(int address, CellColor color) override {
        table_.SetColor(address, color);
        calls_.Add("color", address, val(static_cast<int>(color)));
    }
    [[nodiscard]] std::string GetLetter(int address) const override {
        return table_.Letter(address);
    }
    void SetLetter(int address, std::string_view letter) override {
        table_.SetLetter(address, std::string(letter));
        calls_.Add("letter", address, Text(letter));
    }
    void SetProbeCount(std::string_view count) override { calls_.Add("counter", 0, Text(count)); }
    [[nodiscard]] std::string GetSearchKey() const override { return key_; }
    // The lesson hands its pauses back instead: nothing waits here.
    void Prompt(std::string_view /*text*/) override {}

    void SetKey(std::string key) { key_ = std::move(key); }
    val TakeCalls() { return calls_.Take(); }

private:
    StorageTable table_;
    std::string key_;
    CallLog calls_;
};

// The learner's own table as the page shows it: its rows' keys, and the calls since the last
// step. The page draws a thousand rows once, then only the cells a step changes.
class OwnDisplay final : public SearchDisplay {
public:
    void SetTable(const SearchTable& table) {
        letters_.clear();
        for (int address = kFirstAddress; address <= table.Size(); ++address) {
            letters_.push_back(table.Key(address));
        }
        letters_.push_back(table.SentinelLetter());
    }
    void SetKey(std::string key) { key_ = std::move(key); }
    void SetAddressColor(int address, CellColor color) override {
        calls_.Add("color", address, val(static_cast<int>(color)));
    }
    [[nodiscard]] std::string GetLetter(int address) const override {
        return Has(address) ? letters_[static_cast<std::size_t>(address - kFirstAddress)]
                            : std::string();
    }
    void SetLetter(int address, std::string_view letter) override {
        if (Has(address)) {
            letters_[static_cast<std::size_t>(address - kFirstAddress)] = letter;
        }
        calls_.Add("letter", address, Text(letter));
    }
    void SetProbeCount(std::string_view count) override { calls_.Add("counter", 0, Text(count)); }
    [[nodiscard]] std::string GetSearchKey() const override { return key_; }
    void Prompt(std::string_view /*text*/) override {}
    val TakeCalls() { return calls_.Take(); }

private:
    [[nodiscard]] bool Has(int address) const {
        return address >= kFirstAddress &&
               static_cast<std::size_t>(address - kFirstAddress) < letters_.size();
    }
    std::vector<std::string> letters_;
    std::string key_;
    CallLog calls_;
};

// Whether `proposed` is `kept` with something put in (its start still leads and its end still
// closes it).
bool AddsTo(std::string_view kept, std::string_view proposed) {
    if (kept.empty() || proposed.size() <= kept.size()) {
        return false;
    }
    const auto lead = static_cast<std::size_t>(
        std::mismatch(kept.begin(), kept.end(), proposed.begin()).first - kept.begin());
    const std::string_view rest = kept.substr(lead);
    const auto close = static_cast<std::size_t>(
        std::mismatch(rest.rbegin(), rest.rend(), proposed.rbegin()).first - rest.rbegin());
    return lead + close == kept.size();
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// The first whole character of the text that is no control character; empty if none.
std::string FirstKeyCharacter(std::string_view text) {
    while (!text.empty()) {
        const Utf8Character first = FirstCharacter(text);
        if (first.code && !IsControl(*first.code)) {
            return std::string(text.substr(0, first.length));
        }
        text.remove_prefix(std::max<std::size_t>(first.length, 1));
    }
    return {};
}

template <typename List, typename Each>
val ArrayOf(const List& list, Each each) {
    val array = val::array();
    int i = 0;
    for (const auto& item : list) {
        array.set(i++, each(item));
    }
    return array;
}

val Strings(std::initializer_list<std::string_view> texts) {
    return ArrayOf(texts, [](std::string_view text) { return Text(text); });
}

// 手順 as a state shows it: the method's procedure, the line marked, the lines run since the
// previous pause and the variables; before the first search, the linear search's, unmarked.
val ProcedureShown(const ProcedureState* state) {
    const SearchMethod method = state ? state->method : SearchMethod::Linear;
    const Procedure& procedure = ProcedureOf(method);
    val shown = val::object();
    shown.set("name", Text(MethodName(method)));
    shown.set("codeName", Text(tool_texts::ProcedureName(method)));
    shown.set("comments",
              ArrayOf(procedure.comments, [](const std::string& c) { return Text(c); }));
    shown.set("lines",
              ArrayOf(procedure.lines, [](const ProcedureLine& line) { return Text(line.text); }));
    const std::optional<std::size_t> line = state ? state->Line() : std::nullopt;
    shown.set("line", line ? val(static_cast<int>(*line)) : val::null());
    shown.set("run", state ? ArrayOf(state->run,
                                     [](std::size_t run) { return val(static_cast<int>(run)); })
                           : val::array());
    val variables = val::array();
    if (state) {
        int i = 0;
        for (const auto& [name, value] : state->Variables()) {
            variables.set(i++, Strings({name, value}));
        }
    }
    shown.set("variables", variables);
    shown.set("description", Text(state ? tool_texts::ProcedureDescription(
                                              line ? procedure.lines.at(*line).text : std::string(),
                                              tool_texts::VariablesListed(*state))
                                        : std::string(tool_texts::kProcedureBeforeSearch)));
    return shown;
}

val CuesShown(const CueRoles& roles) {
    val words = val::array();
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        words.set(address - kFirstAddress, Text(CueWords(roles, address)));
    }
    return words;
}

class Bridge {
public:
    // The search key's rule, as on the desktop: at most one character, never a control
    // character. `kept` is what of the box's text an edit leaves in place, `proposed` the whole
    // text after it. An edit that adds to a character the box keeps is refused (null);
    // otherwise the box takes the first character of what it was offered.
    static val AdmitKey(const std::string& kept, const std::string& proposed) {
        if (AddsTo(kept, proposed)) {
            return val::null();
        }
        return Text(FirstKeyCharacter(proposed));
    }

    bool Start(int method, const std::string& key) {
        if (lesson_.Running() || method < 0 ||
            static_cast<std::size_t>(method) >= kSearchMethods.size()) {
            return false;
        }
        display_.SetKey(key);
        walked_ = &display_;
        lesson_.Start(kSearchMethods.at(static_cast<std::size_t>(method)), key);
        reviewed_.reset();
        return true;
    }

    // The learner's own table (自分の表で探索): searched by the same lesson, drawn on its own
    // display.
    bool StartOwn(int method, const std::string& key) {
        if (lesson_.Running() || method < 0 ||
            static_cast<std::size_t>(method) >= kSearchMethods.size()) {
            return false;
        }
        own_.SetKey(key);
        own_.SetTable(ownTable_);
        walked_ = &own_;
        lesson_.Start(kSearchMethods.at(static_cast<std::size_t>(method)), key, ownTable_);
        reviewed_.reset();
        return true;
    }
    // Keys typed or pasted (表にする): {table, message}; the table null where refused, which
    // keeps the one there.
    val OwnFromText(const std::string& text) {
        return Replaced(KeysFromText(text), std::string(own_table_texts::kMade));
    }
    // A file's bytes (開く...), whatever their encoding; `name` only for the message.
    val OwnFromFile(const std::string& bytes, const std::string& name) {
        KeysRead read = KeysFromFile(bytes);
        if (!read.table) {
            read.refusal = own_table_texts::FileRefused(name, read.refusal);
        }
        return Replaced(std::move(read), own_table_texts::FileRead(name));
    }
    val OwnExample(int index) {
        const std::vector<quorvane::OwnExample>& examples = OwnExamples();
        if (index < 0 || static_cast<std::size_t>(index) >= examples.size()) {
            return val::null();
        }
        const quorvane::OwnExample& example = examples[static_cast<std::size_t>(index)];
        return Replaced(KeysFromText(example.keys), own_table_texts::ExampleMade(example.name));
    }
    val OwnSort() {
        return Replaced(KeysRead{ownTable_.Sorted(), {}}, own_table_texts::SortedWhat(ownTable_));
    }
    [[nodiscard]] std::string OwnKeysText() const { return KeysText(ownTable_); }

    // 衝突と探査 over the own table's keys. New settings (M, the hash function's and the way's
    // index) empty the table; {cells, next, insertable, counter, load, settings}.
    val CollisionSettings(int cells, int rule, int collision) {
        collisions_ =
            CollisionTable({std::clamp(cells, kFewestCells, kMostCells),
                            rule == 1 ? HashRule::Plain : HashRule::Offset13,
                            collision == 1 ? Collision::Chaining : Collision::LinearProbing},
                           ownTable_.Order() == KeyOrder::Number);
        nextKey_ = 0;
        return CollisionStatus(0);
    }
    // The next key stored, one step a prompt: {steps, before, after, procedure, status}; null
    // once every key is in.
    val CollisionInsert() {
        if (nextKey_ >= ownTable_.Size()) {
            return val::null();
        }
        const CollisionTable before = collisions_;
        const OperationRun run = collisions_.Insert(ownTable_.Key(nextKey_ + 1));
        // A key refused stays next, so that nothing is lost; one met again is done with.
        if (run.outcome != OperationRun::Outcome::Full) {
            ++nextKey_;
        }
        return CollisionWalk(before, run);
    }
    val CollisionSearch(const std::string& key) {
        return CollisionWalk(collisions_, collisions_.Search(key));
    }
    val CollisionDelete(const std::string& key) {
        const CollisionTable before = collisions_;
        const OperationRun run = collisions_.Delete(key);
        return CollisionWalk(before, run);
    }
    [[nodiscard]] bool OwnAscending() const { return ownTable_.IsAscending(); }

    // The prediction mode, from the next search on; not changed while a search is walked.
    bool SetPredictionMode(bool on) {
        if (lesson_.Running()) {
            return false;
        }
        lesson_.SetPredictionMode(on);
        return true;
    }

    // The answer to the question paused at: an address, or 0 for わからない.
    void Answer(int address) {
        lesson_.Answer(address > 0 ? std::optional<int>(address) : std::nullopt);
    }

    // What a typed answer names: {address} or {why} it names none.
    static val ReadAnswer(const std::string& typed) {
        const AddressAnswer answer = ReadAddress(typed);
        val read = val::object();
        read.set("address", answer.address ? val(*answer.address) : val::null());
        read.set("why", Text(answer.why));
        return read;
    }

    // The record's lines from `first` on: [kind, text, search, probe]; the count shrinks after
    // a clear.
    [[nodiscard]] val RecordFrom(int first) const {
        const std::vector<RecordLine>& lines = lesson_.Record().Lines();
        val added = val::array();
        for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < lines.size(); ++i) {
            const RecordLine& line = lines[i];
            val row = val::array();
            row.set(0, val(static_cast<int>(line.kind)));
            row.set(1, Text(line.text));
            row.set(2, val(line.step.search));
            row.set(3, val(line.step.probe));
            added.set(static_cast<int>(i) - first, row);
        }
        return added;
    }
    [[nodiscard]] int RecordSize() const {
        return static_cast<int>(lesson_.Record().Lines().size());
    }
    [[nodiscard]] std::string RecordText() const { return lesson_.Record().Text(); }
    // The file's bytes as the desktop saves it: with the byte order mark spreadsheet programs
    // look for (as bytes, since a string handed to the page would lose the mark).
    [[nodiscard]] val RecordCsv() const {
        const std::string bytes = std::string(csv::kUtf8Bom) + lesson_.Record().Csv();
        return val::global("Uint8Array")
            .new_(emscripten::typed_memory_view(
                bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())))
            .call<val>("slice");
    }
    [[nodiscard]] std::string RunningScore() const { return lesson_.Record().RunningScore(); }
    // Refused, and false, while a search is walked.
    bool Clear() {
        const bool cleared = lesson_.Clear();
        if (cleared) {
            reviewed_.reset();
        }
        return cleared;
    }

    [[nodiscard]] val ProcedureNow() const { return ProcedureShown(lesson_.Procedure().Latest()); }
    [[nodiscard]] std::string ProcedureText() const {
        const ProcedureState* latest = lesson_.Procedure().Latest();
        return quorvane::ProcedureText(latest ? latest->method : SearchMethod::Linear);
    }
    [[nodiscard]] val CuesNow() const { return CuesShown(lesson_.Cues().Current()); }
    [[nodiscard]] val LastKey() {
        const std::optional<std::string>& key = lesson_.LastKey().Key();
        return key ? Text(*key) : val::null();
    }

    // The probe numbers of a finished search's steps, in the order shown (0: the result);
    // empty while a search is walked or where the search is not kept.
    [[nodiscard]] val Steps(int search) const {
        const StepHistory::Search* kept = lesson_.History().Find(search);
        if (kept == nullptr || !kept->finished || lesson_.Running()) {
            return val::array();
        }
        return ArrayOf(kept->steps, [](const StepHistory::Step& step) { return val(step.probe); });
    }

    // One step of a finished search as it was shown: the table's colours and counter, the words
    // beside it, 手順, the review's caption and what changed on the table since what it showed
    // before; null (nothing changed) while a search is walked or for no kept step.
    val Review(int search, int probe) {
        const StepTag tag{search, probe};
        const std::optional<TablePicture> picture = lesson_.History().Picture(tag);
        const std::optional<StepHistory::Beside> beside = lesson_.History().BesideAt(tag);
        const StepHistory::Search* kept = lesson_.History().Find(search);
        if (lesson_.Running() || !picture || !beside || kept == nullptr || !kept->finished) {
            return val::null();
        }
        const TablePicture from = reviewed_.value_or(lesson_.Shown());
        reviewed_ = *picture;
        val shown = PictureShown(*picture);
        shown.set("cues", CuesShown(beside->cues));
        shown.set("procedure",
                  ProcedureShown(lesson_.Procedure().StateAfter(beside->search, beside->state)));
        shown.set("caption", Text(tool_texts::ReviewCaption(*kept, probe)));
        shown.set("changes", Text(tool_texts::ReviewChanges(from, *picture)));
        return shown;
    }
    // 最新に戻る: the table as the walked searches left it.
    val EndReview() {
        const TablePicture from = reviewed_.value_or(lesson_.Shown());
        reviewed_.reset();
        val shown = PictureShown(lesson_.Shown());
        shown.set("cues", CuesNow());
        shown.set("procedure", ProcedureNow());
        shown.set("changes", Text(tool_texts::ReviewChanges(from, lesson_.Shown())));
        return shown;
    }

    [[nodiscard]] bool Running() const { return lesson_.Running(); }

    // {calls, pause}: the step's display calls, then the pause to show ({kind, text}) or null.
    val Advance() {
        const std::optional<Pause> pause = lesson_.Advance(*walked_);
        val result = val::object();
        result.set("calls", walked_ == &own_ ? own_.TakeCalls() : display_.TakeCalls());
        if (pause) {
            val shown = val::object();
            shown.set("kind", val(static_cast<int>(pause->kind)));
            shown.set("text", Text(pause->text));
            shown.set("first", val(pause->first));
            // A result waits even while 自動で進める closes the other prompts.
            shown.set("result", val(pause->step && pause->step->probe == StepTag::kResultStep));
            result.set("pause", shown);
        } else {
            result.set("pause", val::null());
        }
        return result;
    }

private:
    static val PictureShown(const TablePicture& picture) {
        val shown = val::object();
        val colors = val::array();
        for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
            colors.set(address - kFirstAddress, val(static_cast<int>(picture.Color(address))));
        }
        shown.set("colors", colors);
        shown.set("counter", Text(picture.counter));
        return shown;
    }

    // The table shown, its rows, its summary and the message, after a replacement; refused
    // (read.table empty), the refusal alone, and the table kept.
    val Replaced(KeysRead read, const std::string& message) {
        val shown = val::object();
        if (!read.table || lesson_.Running()) {
            shown.set("table", val::null());
            shown.set("message", Text(read.refusal));
            return shown;
        }
        ownTable_ = std::move(*read.table);
        lesson_.OwnTableReplaced();
        // 衝突と探査 made again over the new keys, M as many as they are.
        collisions_ = CollisionTable({std::clamp(ownTable_.Size(), kFewestCells, kMostCells)},
                                     ownTable_.Order() == KeyOrder::Number);
        nextKey_ = 0;
        val rows = val::array();
        for (int address = kFirstAddress; address <= ownTable_.Size(); ++address) {
            rows.set(address - kFirstAddress, Text(ownTable_.Key(address)));
        }
        rows.set(ownTable_.Size(), Text(ownTable_.SentinelLetter()));
        shown.set("table", rows);
        shown.set("summary", Text(own_table_texts::Summary(ownTable_)));
        shown.set("keys", Text(KeysText(ownTable_)));
        shown.set("message", Text(message));
        shown.set("collisions", CollisionStatus(0));
        return shown;
    }

    static val CellsOf(const CollisionTable& table) {
        val cells = val::array();
        for (int address = 1; address <= table.Settings().cells; ++address) {
            const HashCell& cell = table.Cell(address);
            val shown = val::array();
            shown.set(0, Text(CellText(cell)));
            shown.set(1, val(cell.deleted));
            cells.set(address - 1, shown);
        }
        return cells;
    }
    [[nodiscard]] val CollisionStatus(int probes) const {
        namespace words = collision_texts;
        const int keys = ownTable_.Size();
        val status = val::object();
        status.set("cells", CellsOf(collisions_));
        status.set("next", Text(words::NextToInsert(
                               nextKey_ < keys ? ownTable_.Key(nextKey_ + 1) : std::string(),
                               nextKey_, keys)));
        status.set("insertable", val(nextKey_ < keys));
        status.set("counter", Text(words::Counter(probes)));
        status.set("load", Text(words::Load(collisions_.Stored(), collisions_.Settings().cells)));
        status.set("cellCount", val(collisions_.Settings().cells));
        return status;
    }
    val CollisionWalk(const CollisionTable& before, const OperationRun& run) {
        const HashSettings& settings = collisions_.Settings();
        const std::vector<CollisionStep> steps = CollisionSteps(run, settings);
        val walk = val::object();
        int i = 0;
        walk.set("steps", ArrayOf(steps, [&](const CollisionStep& step) {
                     val shown = val::object();
                     shown.set("text", Text(step.text));
                     shown.set("record", Text(collision_texts::RecordLine(run.operation, run.key,
                                                                          ++i, step.text)));
                     shown.set("colors", ArrayOf(step.colors, [](const auto& color) {
                                   val pair = val::array();
                                   pair.set(0, val(color.first));
                                   pair.set(1, val(static_cast<int>(color.second)));
                                   return pair;
                               }));
                     shown.set("counter", Text(collision_texts::Counter(step.probes)));
                     shown.set("changed", val(step.changed));
                     shown.set("line", step.line ? val(static_cast<int>(*step.line)) : val::null());
                     val variables = val::array();
                     int v = 0;
                     for (const auto& [name, value] : step.variables) {
                         variables.set(v++, Strings({name, value}));
                     }
                     shown.set("variables", variables);
                     return shown;
                 }));
        walk.set("before", CellsOf(before));
        walk.set("beforeLoad", Text(collision_texts::Load(before.Stored(), settings.cells)));
        const CollisionProcedure& procedure = ProcedureFor(run.operation, settings);
        walk.set("comments",
                 ArrayOf(procedure.comments, [](const std::string& c) { return Text(c); }));
        walk.set("lines", ArrayOf(procedure.lines, [](const std::string& c) { return Text(c); }));
        walk.set("status", CollisionStatus(steps.empty() ? 0 : steps.back().probes));
        return walk;
    }

    Lesson lesson_;
    WebDisplay display_;
    OwnDisplay own_;
    SearchDisplay* walked_ = &display_;
    SearchTable ownTable_ = OwnTable({"A"});
    CollisionTable collisions_{{}, false};
    int nextKey_ = 0;  // the own table's next key to store, from 0
    // What a review shows on the table; empty while none does.
    std::optional<TablePicture> reviewed_;
};

// The データの大きさ tab's figures, measured one size at a time so that the page can paint
// between them; the sentences read every size measured so far.
class Sizes {
public:
    // Measures the searches at `keys` keys: [size, [[most, mean, missing] by method]].
    val Measure(int keys) {
        const std::optional<SizeFigures> figures = MeasureSize(keys, {});
        if (!figures) {
            return val::null();
        }
        const auto at = std::lower_bound(measured_.begin(), measured_.end(), keys,
                                         [](const SizeFigures& f, int n) { return f.keys < n; });
        measured_.insert(at, *figures);
        val row = val::array();
        row.set(0, Text(size_texts::Keys(keys)));
        row.set(1, ArrayOf(figures->methods, [](const MethodFigures& method) {
                    return Strings({size_texts::MostCell(method), size_texts::MeanCell(method),
                                    size_texts::MissingCell(method)});
                }));
        return row;
    }
    [[nodiscard]] val Sentences() const {
        return ArrayOf(size_texts::Sentences(measured_),
                       [](const std::string& s) { return Text(s); });
    }

private:
    std::vector<SizeFigures> measured_;
};

// Every method's probes for every compared key, measured by the searches themselves:
// {keys: [[label, stored, [probes by method], key]], means, maxima}.
val Probes() {
    const std::vector<KeyProbes> rows = MeasureProbes();
    val figures = val::object();
    figures.set("keys", ArrayOf(rows, [](const KeyProbes& row) {
                    val entry = val::array();
                    entry.set(0, Text(row.stored ? row.key
                                                 : row.key + std::string(tool_texts::kNotStored)));
                    entry.set(1, val(row.stored));
                    entry.set(2, ArrayOf(row.probes, [](int probes) { return val(probes); }));
                    entry.set(3, Text(row.key));
                    return entry;
                }));
    const auto summaries = Summarize(rows);
    figures.set("means", ArrayOf(summaries, [](const MethodSummary& s) {
                    return Text(text_style::Grouped(s.mean));
                }));
    figures.set("maxima", ArrayOf(summaries, [](const MethodSummary& s) {
                    return Text(std::to_string(s.max));
                }));
    return figures;
}

// "#rrggbb" of a cell colour.
std::string Css(CellColor color) {
    static constexpr char kHex[] = "0123456789abcdef";
    const Rgb rgb = RgbOf(color);
    std::string css = "#";
    for (const std::uint8_t part : {rgb.red, rgb.green, rgb.blue}) {
        css += kHex[part >> 4U];
        css += kHex[part & 0xFU];
    }
    return css;
}

// Every text the page shows, and the table's colours and start-up contents.
val Texts() {
    namespace texts = window_texts;
    val all = val::object();
    all.set("title", Text(texts::kApplicationTitle));
    all.set("caption",
            Text(std::string(texts::kApplicationTitle) + std::string(texts::kMainCaptionSuffix)));
    all.set("addressHeading", Text(texts::kAddressHeading));
    all.set("letterHeading", Text(texts::kLetterHeading));
    all.set("keyHeading", Text(texts::kKeyHeading));
    all.set("counterUnit", Text(texts::kCounterUnit));
    all.set("counterDescription", Text(texts::kCounterDescription));
    // Said after a coloured address cell, as the desktop says it: 「（赤）」; white goes unsaid.
    const auto colorName = [](CellColor color) {
        return "（" + std::string(ColorWord(color)) + "）";
    };
    all.set("colorNames", Strings({"", colorName(CellColor::Green), colorName(CellColor::Red)}));
    all.set("waiting", Text(texts::kWaitingDescription));
    all.set("exitButton", Text(texts::kExitButton));
    all.set("exitMessage", Text(texts::kExitMessage));
    all.set("methods", Strings({MethodName(SearchMethod::Linear), MethodName(SearchMethod::Binary),
                                MethodName(SearchMethod::Hash)}));
    all.set("usageMenu", Text(texts::kUsageMenu));
    all.set("otherMenu", Text(texts::kOtherMenu));
    all.set("ok", Text(texts::kOk));
    all.set("horse", Text(texts::kHorsePictureName));
    all.set("explanationCloses", Text(texts::kExplanationCloses));
    all.set("whatCaption", Text(texts::kWhatCaption));
    all.set("what",
            Strings({texts::kWhatDefinition, texts::kWhatIntroduction, texts::kWhatMethods[0],
                     texts::kWhatMethods[1], texts::kWhatMethods[2], texts::kWhatConclusion}));
    all.set("rulesCaption", Text(texts::kRulesCaption));
    all.set("rules", Strings({texts::kRulesIntroduction, texts::kRules}));
    all.set("aboutMenuItem", Text(texts::kAboutDesignCaption));
    all.set("aboutCaption",
            Text(std::string(texts::kApplicationTitle) + std::string(texts::kAboutCaptionSuffix)));
    all.set("version", Text(texts::kVersion));
    all.set("description", Text(texts::kDescription));
    all.set("credit", Text(texts::kCredit));
    all.set("iconName", Text(texts::kIconName));
    all.set("aboutCloses", Text(texts::kAboutCloses));

    all.set("colors", Strings({Css(CellColor::White), Css(CellColor::Green), Css(CellColor::Red)}));
    val rows = val::array();
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        rows.set(address - kFirstAddress, Strings({AddressText(address), InitialLetter(address)}));
    }
    all.set("rows", rows);

    namespace tools = tool_texts;
    namespace predict = prediction_texts;
    val tool = val::object();
    using Named = std::pair<const char*, std::string_view>;
    const Named named[] = {
        {"menu", tools::kMenu},
        {"panel", tools::kPanelTitle},
        {"predictionMode", prediction_texts::kModeItem},
        {"autoAdvance", tools::kAutoAdvance},
        {"copy", tools::kCopy},
        {"close", tools::kClose},
        {"record", tools::kRecordCaption},
        {"recordCopy", tools::kRecordCopyDescription},
        {"save", tools::kRecordSave},
        {"saveDescription", tools::kRecordSaveDescription},
        {"textFile", tools::kTextFile},
        {"csvFile", tools::kCsvFile},
        {"clear", tools::kRecordClear},
        {"clearDescription", tools::kRecordClearDescription},
        {"procedure", tools::kProcedureCaption},
        {"indexIsAddress", kIndexIsAddress},
        {"variables", tools::kVariables},
        {"value", tools::kValue},
        {"currentLine", tools::kCurrentLine},
        {"runLine", tools::kRunLine},
        {"procedureCopy", tools::kProcedureCopyDescription},
        {"comparison", tools::kComparisonCaption},
        {"comparisonTable", tools::kComparisonTableName},
        {"mean", tools::kMeanRow},
        {"max", tools::kMaxRow},
        {"chartName", tools::kChartName},
        {"probeAxis", tools::kProbeAxis},
        {"keyAxis", tools::kKeyAxis},
        {"saveChart", tools::kSaveChart},
        {"saveChartDescription", tools::kSaveChartDescription},
        {"noReview", tools::kNoReview},
        {"back", tools::kBack},
        {"backDescription", tools::kBackDescription},
        {"next", tools::kNext},
        {"nextDescription", tools::kNextDescription},
        {"play", tools::kPlay},
        {"pause", tools::kPause},
        {"playDescription", tools::kPlayDescription},
        {"speed", tools::kSpeed},
        {"speedDescription", tools::kSpeedDescription},
        {"latest", tools::kLatest},
        {"latestDescription", tools::kLatestDescription},
        {"cuesItem", predict::kCuesItem},
        {"question", predict::kCaption},
        {"decide", predict::kDecide},
        {"dontKnow", predict::kDontKnow},
        {"hint", predict::kHint},
        {"skipDescription", predict::kSkipDescription},
    };
    for (const auto& [name, text] : named) {
        tool.set(name, Text(text));
    }
    tool.set("intervals", ArrayOf(tools::kIntervals, [](int ms) { return val(ms); }));
    tool.set("seconds",
             ArrayOf(tools::kIntervals, [](int ms) { return Text(tools::Seconds(ms)); }));
    tool.set("defaultInterval", val(tools::kDefaultInterval));
    tool.set("mostAnswerCharacters", val(MostAnswerCharacters()));
    tool.set("sizes", Text(size_texts::kCaption));
    tool.set("sizesTable", Text(size_texts::kTableName));
    tool.set("keysHeader", Text(size_texts::kKeysHeader));
    tool.set("measuring", Text(size_texts::kMeasuring));
    tool.set("sentencesLabel", Text(size_texts::kSentencesLabel));
    tool.set("sizeFigures", Strings({size_texts::kMost, size_texts::kMean, size_texts::kMissing}));
    tool.set("sizeMethods",
             ArrayOf(kSizeMethods, [](SearchMethod m) { return Text(MethodName(m)); }));
    tool.set("offeredSizes", ArrayOf(kOfferedSizes, [](int n) { return val(n); }));
    all.set("tools", tool);

    // The menu 表示: the desktop's zoom steps and words.
    val view = val::object();
    view.set("menu", Text(texts::kViewMenu));
    view.set("zoomIn", Text(texts::kZoomIn));
    view.set("zoomOut", Text(texts::kZoomOut));
    view.set("zoomReset", Text(texts::kZoomReset));
    view.set("tooLarge", Text(texts::kZoomTooLarge));
    view.set("percent", Text(texts::kPercentSuffix));
    view.set("steps", ArrayOf(kZoomSteps, [](int step) { return val(step); }));
    view.set("design", val(kDesignZoom));
    all.set("view", view);

    namespace own = own_table_texts;
    val ownTexts = val::object();
    const Named ownNamed[] = {
        {"caption", own::kCaption},
        {"searchTab", own::kSearchTab},
        {"keysLabel", own::kKeysLabel},
        {"keysDescription", own::kKeysDescription},
        {"make", own::kMake},
        {"makeDescription", own::kMakeDescription},
        {"open", own::kOpen},
        {"openDescription", own::kOpenDescription},
        {"save", own::kSave},
        {"saveDescription", own::kSaveDescription},
        {"saveFileName", own::kSaveFileName},
        {"sort", own::kSort},
        {"sortDescription", own::kSortDescription},
        {"examplesLabel", own::kExamplesLabel},
        {"exampleDescription", own::kExampleDescription},
        {"keyLabel", own::kKeyLabel},
        {"countLabel", own::kCountLabel},
        {"tableName", own::kTableName},
        {"unsortedBinary", own::kUnsortedBinaryQuestion},
        {"yes", own::kYes},
        {"no", own::kNo},
    };
    for (const auto& [name, text] : ownNamed) {
        ownTexts.set(name, Text(text));
    }
    ownTexts.set("examples",
                 ArrayOf(OwnExamples(), [](const OwnExample& e) { return Text(e.name); }));
    ownTexts.set("storedHeading", Text(TableTerms::Of(OwnTable({"A"})).StoredName()));
    ownTexts.set("longestKey", val(kLongestOwnKey));
    ownTexts.set("mostFileBytes", val(static_cast<double>(kMostKeyFileBytes)));
    all.set("own", ownTexts);

    namespace words = collision_texts;
    val collision = val::object();
    const Named collisionNamed[] = {
        {"caption", words::kCaption},
        {"cellsLabel", words::kCellsLabel},
        {"cellsDescription", words::kCellsDescription},
        {"ruleLabel", words::kRuleLabel},
        {"ruleDescription", words::kRuleDescription},
        {"collisionLabel", words::kCollisionLabel},
        {"collisionDescription", words::kCollisionDescription},
        {"insert", words::kInsert},
        {"empty", words::kEmpty},
        {"emptyDescription", words::kEmptyDescription},
        {"keyLabel", words::kKeyLabel},
        {"search", words::kSearch},
        {"searchDescription", words::kSearchDescription},
        {"delete", words::kDelete},
        {"deleteDescription", words::kDeleteDescription},
        {"tableName", words::kTableName},
        {"marker", words::kMarker},
        {"deleted", kDeletedWord},
        {"procedure", tools::kProcedureCaption},
        {"record", words::kRecordName},
        {"variables", tools::kVariables},
    };
    for (const auto& [name, text] : collisionNamed) {
        collision.set(name, Text(text));
    }
    collision.set("rules", Strings({RuleName(HashRule::Offset13), RuleName(HashRule::Plain)}));
    collision.set("ways", Strings({CollisionName(Collision::LinearProbing),
                                   CollisionName(Collision::Chaining)}));
    collision.set("fewestCells", val(kFewestCells));
    collision.set("mostCells", val(kMostCells));
    all.set("collision", collision);
    return all;
}

}  // namespace
}  // namespace quorvane

EMSCRIPTEN_BINDINGS(quorvane) {
    using quorvane::Bridge;
    emscripten::function("texts", &quorvane::Texts);
    emscripten::function("admitKey", &Bridge::AdmitKey);
    emscripten::class_<Bridge>("Lesson")
        .constructor<>()
        .function("start", &Bridge::Start)
        .function("running", &Bridge::Running)
        .function("advance", &Bridge::Advance)
        .function("setPredictionMode", &Bridge::SetPredictionMode)
        .function("answer", &Bridge::Answer)
        .class_function("readAnswer", &Bridge::ReadAnswer)
        .function("recordFrom", &Bridge::RecordFrom)
        .function("recordSize", &Bridge::RecordSize)
        .function("recordText", &Bridge::RecordText)
        .function("recordCsv", &Bridge::RecordCsv)
        .function("runningScore", &Bridge::RunningScore)
        .function("clear", &Bridge::Clear)
        .function("procedure", &Bridge::ProcedureNow)
        .function("procedureText", &Bridge::ProcedureText)
        .function("cues", &Bridge::CuesNow)
        .function("lastKey", &Bridge::LastKey)
        .function("steps", &Bridge::Steps)
        .function("review", &Bridge::Review)
        .function("endReview", &Bridge::EndReview)
        .function("startOwn", &Bridge::StartOwn)
        .function("ownFromText", &Bridge::OwnFromText)
        .function("ownFromFile", &Bridge::OwnFromFile)
        .function("ownExample", &Bridge::OwnExample)
        .function("ownSort", &Bridge::OwnSort)
        .function("ownKeysText", &Bridge::OwnKeysText)
        .function("ownAscending", &Bridge::OwnAscending)
        .function("collisionSettings", &Bridge::CollisionSettings)
        .function("collisionInsert", &Bridge::CollisionInsert)
        .function("collisionSearch", &Bridge::CollisionSearch)
        .function("collisionDelete", &Bridge::CollisionDelete);
    emscripten::function("probes", &quorvane::Probes);
    emscripten::class_<quorvane::Sizes>("Sizes")
        .constructor<>()
        .function("measure", &quorvane::Sizes::Measure)
        .function("sentences", &quorvane::Sizes::Sentences);
}
