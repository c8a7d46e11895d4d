// The page's way into the lesson: the searches, their prompts and every text the page shows
// come from here, compiled to WebAssembly; the page's script only draws them.
//
// The page starts a search with start(method, key) and walks it with advance(): each call
// makes the next step's display calls on WebDisplay, which keeps the table as the page shows
// it and records the calls, and returns them with the pause to show (a search's prompt), or
// with no pause once the search is over. The page applies the calls in order, shows the pause
// as a modal dialog and calls advance() again on OK. Nothing waits inside the module.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson.h"
#include "messages.h"
#include "search_display.h"
#include "search_methods.h"
#include "storage_table.h"
#include "utf8.h"
#include "window_texts.h"

namespace quorvane {
namespace {

using emscripten::val;

val Text(std::string_view text) {
    return val(std::string(text));  // embind reads std::string as UTF-8
}

// The table as the page shows it, and the calls that changed it since the last step.
class WebDisplay final : public SearchDisplay {
public:
    void SetAddressColor(int address, CellColor color) override {
        table_.SetColor(address, color);
        calls_.push_back(Call("color", address, val(static_cast<int>(color))));
    }
    [[nodiscard]] std::string GetLetter(int address) const override {
        return table_.Letter(address);
    }
    void SetLetter(int address, std::string_view letter) override {
        table_.SetLetter(address, std::string(letter));
        calls_.push_back(Call("letter", address, Text(letter)));
    }
    void SetProbeCount(std::string_view count) override {
        calls_.push_back(Call("counter", 0, Text(count)));
    }
    [[nodiscard]] std::string GetSearchKey() const override { return key_; }
    // The lesson hands its pauses back instead: nothing waits here.
    void Prompt(std::string_view /*text*/) override {}

    void SetKey(std::string key) { key_ = std::move(key); }
    val TakeCalls() {
        val calls = val::array();
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            calls.set(i, calls_[i]);
        }
        calls_.clear();
        return calls;
    }

private:
    static val Call(const char* op, int address, val value) {
        val call = val::array();
        call.set(0, val(op));
        call.set(1, val(address));
        call.set(2, std::move(value));
        return call;
    }

    StorageTable table_;
    std::string key_;
    std::vector<val> calls_;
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
        lesson_.Start(kSearchMethods.at(static_cast<std::size_t>(method)), key);
        return true;
    }

    [[nodiscard]] bool Running() const { return lesson_.Running(); }

    // {calls, pause}: the step's display calls, then the pause to show ({kind, text}) or null.
    val Advance() {
        const std::optional<Pause> pause = lesson_.Advance(display_);
        val result = val::object();
        result.set("calls", display_.TakeCalls());
        if (pause) {
            val shown = val::object();
            shown.set("kind", val(static_cast<int>(pause->kind)));
            shown.set("text", Text(pause->text));
            result.set("pause", shown);
        } else {
            result.set("pause", val::null());
        }
        return result;
    }

private:
    Lesson lesson_;
    WebDisplay display_;
};

val Strings(std::initializer_list<std::string_view> texts) {
    val list = val::array();
    int i = 0;
    for (const std::string_view text : texts) {
        list.set(i++, Text(text));
    }
    return list;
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
        .function("advance", &Bridge::Advance);
}
