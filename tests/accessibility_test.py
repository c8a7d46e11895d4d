#!/usr/bin/python3
"""Drives Quorvane through AT-SPI, as a screen reader user would.

Needs an X server and a session bus (the test runner provides both). Usage:
accessibility_test.py PATH-TO-QUORVANE
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.Error:
            found = None  # a window went away while it was being walked: look again
        if found is not None:
            return found
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
    return None


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click"):
            actions.doAction(i)
            return
    raise AssertionError(f"{node.name} cannot be pressed")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quorvane":
            return app
    return None


def prompt(app, text):
    """The message box showing text, once it is up."""
    def visible_box():
        for frame in app:
            if frame is not None and frame.name == "Quorvane" and find(frame, "label", text):
                return frame
        return None
    return wait_for(f"prompt {text!r}", visible_box)


def answer(app, text):
    """Presses OK and waits until the prompt has gone: the program takes no request meanwhile."""
    box = prompt(app, text)
    press(find(box, "push button", "OK"))

    def closed():
        try:
            state = box.getState()
        except GLib.Error:
            return True
        showing = state.contains(pyatspi.STATE_SHOWING)
        return None if showing and not state.contains(pyatspi.STATE_DEFUNCT) else True
    wait_for(f"prompt {text!r} to close", closed)


def cue(window, words):
    """The description of the word beside the table that reads words, once it is shown."""
    return wait_for(f"the word {words!r}", lambda: find(window, "label", words)).description


def predict(app, window):
    """The prediction mode: the 予想 window reads its question and is answered without a mouse;
    the words beside the table (色以外でも示す) read as they show."""
    mode = find(window, "menu item", "予想モード(P)")
    press(mode)
    assert mode.getState().contains(pyatspi.STATE_CHECKED), "予想モード is not checked"
    cues = find(window, "menu item", "色以外でも示す(C)")
    press(cues)
    press(find(window, "push button", "２分探索法"))
    dialog = wait_for("the 予想 window", lambda: next(
        (frame for frame in app if frame is not None and frame.name == "予想"), None))
    address = find(dialog, "spin button", "次に調べる中央のアドレスは？")
    assert address is not None, "the spin box is not named after the question"
    assert address.getState().contains(pyatspi.STATE_FOCUSED), "the spin box has no focus"
    assert address.queryValue().currentValue == 1, address.queryValue().currentValue
    address.queryValue().currentValue = 13
    assert cue(window, "下限") == "アドレス 1"
    assert cue(window, "上限") == "アドレス 26"
    assert find(window, "label", "中央") is None, "the answer is shown before it is given"
    press(find(dialog, "push button", "決定"))
    answer(app, "正解です。範囲 1〜26 の中央は (1 + 26) ÷ 2 = 13 です（27 / 2 = 13.5 の小数点以下を切り捨て）。")
    assert cue(window, "中央") == "アドレス 13"
    answer(app, "確認したらOKを押して下さい。")
    answer(app, "13 番目に存在( 1 回で探索しました)")
    answer(app, "予想 1 回中 1 回正解")
    press(mode)
    press(cues)


def prompts_open(app):
    """How many prompts are on screen."""
    return sum(1 for frame in app if frame is not None and frame.name == "Quorvane")


def questions_open(app):
    """How many 予想 windows are on screen."""
    return sum(1 for frame in app if frame is not None and frame.name == "予想")


def nothing_follows(app):
    time.sleep(0.5)  # an accessible press clicks a moment after it is sent
    assert prompts_open(app) == 0 and questions_open(app) == 0, "something started later"


def one_search_at_a_time(app, window, key):
    """Presses sent while a prompt or a question waits start nothing, now or later."""
    def button(name):
        return find(window, "push button", name)

    # A second linear scan under the first used to put "[" back into row 27 and abort.
    key.queryEditableText().setTextContents("a")
    press(button("線形探索法"))
    prompt(app, "確認したらOKを押して下さい。")
    press(button("線形探索法"))
    busy = button("線形探索法").description
    assert busy, "a search button does not say it will not act"
    key.queryEditableText().setTextContents("K")
    held = key.queryText().getText(0, -1)
    assert held == "a", f"the key box took {held!r} during a search"
    for _ in range(27):
        assert prompts_open(app) == 1, "more than one prompt"
        answer(app, "確認したらOKを押して下さい。")
    answer(app, "該当無し")
    nothing_follows(app)
    assert button("線形探索法").description == "", "the button still says it will not act"

    # The binary search for K, with presses on the other buttons (終了 too) at its first prompt.
    key.queryEditableText().setTextContents("K")
    press(button("２分探索法"))
    prompt(app, "確認したらOKを押して下さい。")
    for name in ("線形探索法", "ハッシュ表探索", "終了"):
        press(button(name))
    for _ in range(4):
        assert prompts_open(app) == 1, "more than one prompt"
        answer(app, "確認したらOKを押して下さい。")
    answer(app, "11 番目に存在( 4 回で探索しました)")
    nothing_follows(app)

    # The same with the prediction mode on: one 予想 window, the binary search's own questions.
    mode = find(window, "menu item", "予想モード(P)")
    press(mode)
    press(button("２分探索法"))
    explained = ["範囲 1〜26 の中央は (1 + 26) ÷ 2 = 13 です（27 / 2 = 13.5 の小数点以下を切り捨て）。",
                 "範囲 1〜12 の中央は (1 + 12) ÷ 2 = 6 です（13 / 2 = 6.5 の小数点以下を切り捨て）。",
                 "範囲 7〜12 の中央は (7 + 12) ÷ 2 = 9 です（19 / 2 = 9.5 の小数点以下を切り捨て）。",
                 "範囲 10〜12 の中央は (10 + 12) ÷ 2 = 11 です。"]
    for probe in range(4):
        dialog = wait_for("the 予想 window", lambda: next(
            (frame for frame in app if frame is not None and frame.name == "予想"), None))
        if probe == 0:
            for name in ("線形探索法", "ハッシュ表探索", "終了"):
                press(button(name))
            press(mode)  # the mode stays on until the search is over
            time.sleep(0.3)
        assert questions_open(app) == 1 and prompts_open(app) == 0, "a second window opened"
        assert dialog.getState().contains(pyatspi.STATE_MODAL), "the 予想 window is not modal"
        if probe < 3:
            press(find(dialog, "push button", "わからない"))
            answer(app, explained[probe])
        else:
            # The last one by a click of the mouse on the address cell of row 11.
            cell = next(c for c in descendants(window)
                        if c.getRoleName() == "label" and c.name == "11")
            extents = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                            str(extents.y + extents.height // 2), "click", "1"], check=True)
            answer(app, "正解です。" + explained[probe])
        answer(app, "確認したらOKを押して下さい。")
    answer(app, "11 番目に存在( 4 回で探索しました)")
    answer(app, "予想 4 回中 1 回正解")
    nothing_follows(app)
    assert mode.getState().contains(pyatspi.STATE_CHECKED), "the mode was switched mid-search"
    press(mode)


def answer_any(app, until):
    """Presses OK on each prompt that comes, whatever it says, until until() holds."""
    def done_or_prompt():
        if until():
            return "done"
        for frame in app:
            if frame is not None and frame.name == "Quorvane":
                ok = find(frame, "push button", "OK")
                if ok is not None:
                    return ok
        return None
    while True:
        step = wait_for("a prompt or the end", done_or_prompt)
        if step == "done":
            return
        press(step)
        time.sleep(0.2)


def clear_refused(app, window, record):
    """クリア pressed through the interface while the save dialog is open, or while a question
    waits, clears nothing, now or later: the search goes on into the record whole."""
    lines = find(record, "list", "探索の記録")
    clear = find(record, "push button", "クリア")

    def items():
        return [item.name for item in lines if item is not None]
    before = items()
    press(find(record, "push button", "保存..."))
    dialog = wait_for("the save dialog", lambda: next(
        (frame for frame in app if frame is not None and frame.name == "探索の記録を保存"), None))
    press(clear)
    time.sleep(0.5)
    cancel = next(b for b in descendants(dialog) if b.getRoleName() == "push button"
                  and b.name in ("キャンセル", "Cancel"))
    press(cancel)
    time.sleep(0.5)  # a press refused clicks a moment later, once the dialog has gone
    assert items() == before, "cleared while the save dialog was open"

    mode = find(window, "menu item", "予想モード(P)")
    press(mode)
    press(find(window, "push button", "ハッシュ表探索"))
    question = wait_for("the 予想 window", lambda: next(
        (frame for frame in app if frame is not None and frame.name == "予想"), None))
    press(clear)
    time.sleep(0.5)
    find(question, "spin button").queryValue().currentValue = 13
    press(find(question, "push button", "決定"))
    # The score's line comes just before its prompt.
    answer_any(app, lambda: items()[-1:] == ["予想 1 回中 1 回正解"] or None)
    answer(app, "予想 1 回中 1 回正解")
    assert items()[:len(before)] == before, "cleared while a question waited"
    assert "ハッシュ表探索　探索文字「M」" in items(), items()
    total = find(record, "label", "予想 通算 1 回中 1 回正解")
    assert total is not None, "the running total missed the search's prediction"
    press(mode)


def main(program):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # Bring up the accessibility bus and registry first, so the program finds them at start.
    pyatspi.Registry.getDesktop(0).childCount
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the application", application)
        window = wait_for("the main window", lambda: find(
            app, "frame", "Quorvane(線形探索・２分探索・ハッシュ表探索)"))

        buttons = [b.name for b in descendants(window) if b.getRoleName() == "push button"]
        assert buttons == ["線形探索法", "２分探索法", "ハッシュ表探索", "終了"], buttons

        # Address and letter cells read as their text, with what they are as description.
        labels = [c for c in descendants(window) if c.getRoleName() == "label"]
        cell13 = next(c for c in labels if c.name == "13")
        assert cell13.description == "アドレス", cell13.description
        names = [c.name for c in labels]
        assert names.index("13") + 1 == names.index("M"), "row 13 does not read 13, M"

        key = find(window, "text", "ここに入力して下さい")
        assert key is not None, "the input box is not named after its heading"
        # Whatever the interface sends, the box keeps one visible character.
        editable, text = key.queryEditableText(), key.queryText()
        for edit, expected in [
            (lambda: editable.setTextContents("\nBC"), "B"),
            (lambda: editable.insertText(1, "XYZ", 3), "B"),
            (lambda: editable.deleteText(0, 1), ""),
            (lambda: editable.setTextContents("M"), "M"),
        ]:
            edit()
            held = text.getText(0, -1)
            assert held == expected, f"the box holds {held!r}, not {expected!r}"

        # The procedure reads line by line; while a prompt waits, the line the search is at is
        # the list's selected item and is said, with the variables, in the list's description.
        press(find(window, "menu item", "手順(J)"))
        procedure = wait_for("the procedure", lambda: find(window, "panel", "手順"))
        press(find(window, "push button", "２分探索法"))
        prompt(app, "確認したらOKを押して下さい。")
        assert cell13.description == "アドレス（赤）", cell13.description
        lines = find(procedure, "list", "２分探索法の手順")
        compare = "(7) │ もし Moji[aida] == kagi ならば:"
        names = [item.name for item in lines if item is not None]
        assert "(4) hidari <= migi and owari == 0 の間，繰り返す:" in names, names
        current = [item.name for item in lines
                   if item is not None and item.getState().contains(pyatspi.STATE_SELECTED)]
        assert current == [compare], current
        assert lines.description == ("現在の行: " + compare + "。kagi = \"M\", hidari = 1, "
                                     "migi = 26, aida = 13, Moji[aida] = \"M\", kaisu = 1, "
                                     "owari = 0"), lines.description
        answer(app, "確認したらOKを押して下さい。")
        answer(app, "13 番目に存在( 1 回で探索しました)")

        # The record, a pane of the learning panel named after the tool, reads its lines as
        # list items, and its buttons by their texts.
        press(find(window, "menu item", "探索の記録(R)"))
        record = wait_for("the record", lambda: find(window, "panel", "探索の記録"))
        lines = find(record, "list", "探索の記録")
        items = [item.name for item in lines if item is not None]
        assert items == ["２分探索法　探索文字「M」",
                         "1回目: 範囲 1〜26 の中央 13「M」。「M」は「M」と一致しました。",
                         "13 番目に存在( 1 回で探索しました)"], items
        buttons = [b.name for b in descendants(record) if b.getRoleName() == "push button"]
        assert buttons == ["コピー", "保存...", "クリア"], buttons

        # A probe's line selected through the interface shows its step on the table, and the
        # review's caption says which step and what changed; 最新に戻る shows the table again.
        cell1 = next(c for c in labels if c.name == "1")
        lines.queryTable().addRowSelection(1)
        caption = wait_for("the review's caption", lambda: find(
            record, "label", "振り返り: ２分探索法「M」 1回目／1回"))
        # From the table the search left (13 red), the step turns the range's ends green.
        assert caption.description == "アドレス 1・26 が緑。探索回数 1", caption.description
        assert cell1.description == "アドレス（緑）", cell1.description
        buttons = [b.name for b in descendants(record) if b.getRoleName() == "push button"]
        assert buttons == ["前へ(B)", "次へ(N)", "再生(P)", "最新に戻る(L)",
                           "コピー", "保存...", "クリア"], buttons
        press(find(record, "push button", "最新に戻る(L)"))
        wait_for("the latest table", lambda: cell1.description == "アドレス" or None)
        assert cell13.description == "アドレス（赤）", cell13.description

        # The comparison: a chart that says what it shows, and a table with headers, the
        # last key's row selected.
        press(find(window, "menu item", "探索回数の比較(G)"))
        comparison = wait_for("the comparison", lambda: find(window, "panel", "探索回数の比較"))
        tabs = [t.name for t in descendants(comparison) if t.getRoleName() == "page tab"]
        assert tabs == ["グラフ", "表"], tabs
        chart = find(comparison, "chart", "探索回数のグラフ")
        assert chart is not None, "the chart is not a named chart"
        assert "最後に探索した文字「M」" in chart.description, chart.description
        table = find(comparison, "table", "探索回数の表").queryTable()
        assert (table.nRows, table.nColumns) == (29, 3), (table.nRows, table.nColumns)
        assert table.getColumnDescription(1) == "２分探索法", table.getColumnDescription(1)
        assert table.getRowDescription(12) == "M", table.getRowDescription(12)
        assert table.getAccessibleAt(12, 1).name == "1"
        assert list(table.getSelectedRows()) == [12], list(table.getSelectedRows())

        # The data sizes: a pane named by its caption, its sizes as named check boxes, the
        # chart a named chart, and the figures a table once they are measured.
        press(find(window, "menu item", "データの大きさ(D)"))
        sizes = wait_for("the data sizes", lambda: find(window, "panel", "データの大きさ"))
        boxes = [b.name for b in descendants(sizes) if b.getRoleName() == "check box"]
        assert boxes[:6] == ["26", "100", "1,000", "10,000", "100,000", "1,000,000"], boxes
        assert find(sizes, "chart", "データの大きさと探索回数のグラフ") is not None
        figures = find(sizes, "table", "データの大きさと探索回数の表").queryTable()
        wait_for("the first size measured", lambda: figures.nRows >= 1 or None)
        assert figures.getColumnDescription(4).startswith("２分探索法")

        clear_refused(app, window, record)
        predict(app, window)
        one_search_at_a_time(app, window, key)

        press(find(window, "push button", "終了"))
        answer(app, "プログラムを終了します")
        status = process.wait(timeout=TIMEOUT)
        assert status == 0, f"exit status {status}"
    finally:
        if process.poll() is None:
            process.kill()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    if "DISPLAY" not in os.environ or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        print("needs an X server and a session bus; ./dev.sh test provides both")
        sys.exit(77)
    main(sys.argv[1])
