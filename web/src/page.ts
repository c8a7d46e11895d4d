// The page: draws what the WebAssembly lesson (web/bridge.cpp) says. Every search, every prompt
// and every text on the page comes from the C++; this script only builds the elements, applies
// the display calls each step makes and shows each pause as a modal dialog until OK (a question
// of the prediction mode until it is answered). The learning panel shows what the lesson's
// listeners hold after each step: the record, 手順, the comparison, and a finished search's
// steps again for review.

interface Texts {
    title: string;
    caption: string;
    addressHeading: string;
    letterHeading: string;
    keyHeading: string;
    counterUnit: string;
    counterDescription: string;
    colorNames: string[];
    waiting: string;
    exitButton: string;
    exitMessage: string;
    methods: string[];
    usageMenu: string;
    otherMenu: string;
    ok: string;
    horse: string;
    explanationCloses: string;
    whatCaption: string;
    what: string[];
    rulesCaption: string;
    rules: string[];
    aboutMenuItem: string;
    aboutCaption: string;
    version: string;
    description: string;
    credit: string;
    iconName: string;
    aboutCloses: string;
    colors: string[];
    rows: [string, string][];
    tools: ToolTexts;
    own: OwnTexts;
    collision: CollisionTexts;
    view: ViewTexts;
}

// 表示's zoom: the desktop's words and steps (percent of the design).
interface ViewTexts {
    menu: string; zoomIn: string; zoomOut: string; zoomReset: string; tooLarge: string; percent: string;
    steps: number[]; design: number;
}

// The learning tools' words (learning/tool_texts.h, prediction_texts.h).
interface ToolTexts {
    menu: string; panel: string; predictionMode: string; autoAdvance: string; copy: string; close: string;
    record: string; recordCopy: string; save: string; saveDescription: string; textFile: string; csvFile: string;
    clear: string; clearDescription: string;
    procedure: string; indexIsAddress: string; variables: string; value: string; currentLine: string; runLine: string;
    procedureCopy: string;
    comparison: string; comparisonTable: string; mean: string; max: string; chartName: string; probeAxis: string; keyAxis: string; saveChart: string; saveChartDescription: string;
    noReview: string; back: string; backDescription: string; next: string; nextDescription: string;
    play: string; pause: string; playDescription: string; speed: string; speedDescription: string;
    latest: string; latestDescription: string;
    cuesItem: string; question: string; decide: string; dontKnow: string; hint: string; skipDescription: string;
    intervals: number[]; seconds: string[]; defaultInterval: number; mostAnswerCharacters: number;
    sizes: string; sizesTable: string; keysHeader: string; measuring: string; sentencesLabel: string;
    sizeFigures: string[]; sizeMethods: string[]; offeredSizes: number[];
}

// 手順 as one state shows it.
interface ProcedureShown {
    name: string; codeName: string; comments: string[]; lines: string[];
    line: number | null; run: number[]; variables: [string, string][]; description: string;
}

// A step of a finished search as it was shown, or the table as the searches left it.
interface Picture {
    colors: number[]; counter: string; cues: string[]; procedure: ProcedureShown; caption?: string; changes: string;
}

// [kind, text, search, probe]: kind 0 a heading, 1 a step, 2 a prediction, 3 a result, 4 a score.
type RecordRow = [number, string, number, number];

// One display call: ["color", address, colour index], ["letter", address, text],
// ["counter", 0, text].
type Call = [string, number, number | string];

// A pause's kinds, as the lesson numbers them (learning/lesson.h: Pause::Kind).
const enum PauseKind { Prompt = 0, Question = 1, Feedback = 2, Score = 3 }

interface Pause { kind: PauseKind; text: string; first: number; result: boolean }

interface Step {
    calls: Call[];
    pause: Pause | null;
}

interface LessonHandle {
    start(method: number, key: string): boolean;
    running(): boolean;
    advance(): Step;
    setPredictionMode(on: boolean): boolean;
    answer(address: number): void;
    recordFrom(first: number): RecordRow[];
    recordSize(): number;
    recordText(): string;
    recordCsv(): Uint8Array;
    runningScore(): string;
    clear(): boolean;
    procedure(): ProcedureShown;
    procedureText(): string;
    cues(): string[];
    lastKey(): string | null;
    steps(search: number): number[];
    review(search: number, probe: number): Picture | null;
    endReview(): Picture;
}

// The comparison's figures: [label, stored, probes by method, key] per key; means and most by method.
interface Probes { keys: [string, boolean, number[], string][]; means: string[]; maxima: string[] }

interface QuorvaneModule {
    texts(): Texts;
    admitKey(kept: string, proposed: string): string | null;
    probes(): Probes;
    Lesson: (new () => LessonHandle) & { readAnswer(typed: string): { address: number | null; why: string } };
    // データの大きさ: [size, [[most, mean, missing] by method]] for one size, and the sentences.
    Sizes: new () => { measure(keys: number): [string, string[][]] | null; sentences(): string[] };
}

declare function createQuorvane(options?: object): Promise<QuorvaneModule>;

// What the tests and the bench watch: the prompts shown so far, in order.
interface PageProbe {
    ready: boolean;
    prompts: string[];
    shownAt: number;
}

// Where the pictures are: files beside the page, or data: URLs in the single-file page.
const assets: { horse: string; icon: string } =
    (window as unknown as { quorvaneAssets?: { horse: string; icon: string } }).quorvaneAssets ??
    { horse: 'horse.gif', icon: 'app-icon-32.png' };

const probe: PageProbe = { ready: false, prompts: [], shownAt: 0 };
(window as unknown as { quorvane: PageProbe }).quorvane = probe;

function element<K extends keyof HTMLElementTagNameMap>(
    tag: K,
    attributes: Record<string, string> = {},
    text?: string,
): HTMLElementTagNameMap[K] {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        made.setAttribute(name, value);
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

const escapeHtml = (text: string): string =>
    text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// One element as HTML: its attributes (escaped) and its content (already HTML).
function h(tag: string, attributes: Record<string, string> = {}, ...content: string[]): string {
    const attrs = Object.entries(attributes)
        .map(([name, value]) => (value === '' ? ` ${name}` : ` ${name}="${escapeHtml(value)}"`))
        .join('');
    return `<${tag}${attrs}>${content.join('')}</${tag}>`;
}

// A menu caption with its "&" mnemonic: the letter after it underlined, the "&" not shown.
function mnemonicCaption(caption: string): { html: string; key: string } {
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) {
        return { html: escapeHtml(caption), key: '' };
    }
    return {
        html: escapeHtml(caption.slice(0, at)) + h('u', {}, escapeHtml(caption[at + 1])) + escapeHtml(caption.slice(at + 2)),
        key: caption[at + 1].toLowerCase(),
    };
}

// The menus: each item's window (or tab of the learning panel, or the switch it turns) and its
// Ctrl shortcut; a switch has none.
const menuItems = (t: Texts): [string, [string, string, string][]][] => [
    [t.usageMenu, [['what', t.whatCaption, 'T'], ['rules', t.rulesCaption, 'U']]],
    [t.otherMenu, [['about', t.aboutMenuItem, 'V']]],
    [t.tools.menu, [['record', t.tools.record, 'R'], ['comparison', t.tools.comparison, 'G'],
        ['predict', t.tools.predictionMode, ''], ['cues', t.tools.cuesItem, ''],
        ['procedure', t.tools.procedure, 'J'], ['auto', t.tools.autoAdvance, ''], ['sizes', t.tools.sizes, 'D'],
        ['own', t.own.caption, '']]],
];

// 表示's 拡大, 縮小 and 標準の大きさ, a group at the end of the menu 学習 (a menu of its own would
// wrap the header at 768 px); beside 拡大 and 縮小, the step each goes to.
function zoomItems(v: ViewTexts): string {
    const item = (zoom: string, caption: string) =>
        h('button', { type: 'button', role: 'menuitem', 'data-zoom': zoom },
            h('span', {}, escapeHtml(plain(caption))), h('span', { class: 'zoom-to' }));
    return h('div', { role: 'group', 'aria-label': plain(v.menu), class: 'menu-group' },
        item('in', v.zoomIn), item('out', v.zoomOut), item('reset', v.zoomReset));
}

// The page's elements as HTML, all their words from the C++. The build writes it into the
// page, so that the table is painted before the WebAssembly has loaded; the page makes it
// itself where it is missing.
function markup(t: Texts): string {
    const menus = menuItems(t).map(([caption, items]) => {
        const { html, key } = mnemonicCaption(caption);
        const opener = h('button', {
            type: 'button', class: 'menu-opener', 'aria-haspopup': 'menu', 'aria-expanded': 'false',
            'aria-keyshortcuts': `Alt+${key.toUpperCase()}`, 'data-mnemonic': key,
        }, h('span', {}, html));
        const list = h('div', { role: 'menu', class: 'menu-list', hidden: '' }, ...items.map(([name, itemCaption, letter]) =>
            name === 'own'
                // A page of its own: a link, so that it opens where the learner wants it.
                ? h('a', { role: 'menuitem', id: `menu-${name}`, href: 'own.html' }, h('span', {}, escapeHtml(itemCaption)))
                : letter
                ? h('button', { type: 'button', role: 'menuitem', id: `menu-${name}`, 'data-window': name, 'aria-keyshortcuts': `Control+${letter}` },
                    h('span', {}, escapeHtml(itemCaption)), h('kbd', {}, `Ctrl+${letter}`))
                : h('button', { type: 'button', role: 'menuitemcheckbox', id: `menu-${name}`, 'data-switch': name, 'aria-checked': 'false' },
                    h('span', {}, escapeHtml(itemCaption)), h('span', { class: 'check', 'aria-hidden': 'true' }, '✓'))));
        return h('div', { class: 'menu' }, opener, caption === t.tools.menu ? list.replace(/<\/div>$/, `${zoomItems(t.view)}</div>`) : list);
    });
    const header = h('header', { class: 'bar' }, h('h1', { id: 'caption' }, escapeHtml(t.caption)), h('nav', { id: 'menus' }, ...menus));
    const rows = t.rows.map(([address, letter]) =>
        h('tr', {}, h('td', { class: 'address', 'data-address': address, 'data-color': 'white' }, escapeHtml(address)),
            h('td', { class: 'letter' }, escapeHtml(letter))));
    const table = h('table', { id: 'storage' },
        h('thead', {}, h('tr', {},
            h('th', { scope: 'col', id: 'address-heading' }, escapeHtml(t.addressHeading)),
            h('th', { scope: 'col', id: 'letter-heading' }, escapeHtml(t.letterHeading)))),
        h('tbody', {}, ...rows));
    const controls = h('section', { id: 'controls', 'aria-label': t.title },
        h('label', { for: 'key', id: 'key-heading' }, escapeHtml(t.keyHeading)),
        `<input id="key" type="text" autocomplete="off" autocapitalize="off" spellcheck="false" lang="ja">`,
        h('p', { id: 'count' }, h('output', { id: 'counter', 'aria-label': t.counterDescription }), h('span', { id: 'unit' }, escapeHtml(t.counterUnit))),
        ...t.methods.map((name, method) => h('button', { type: 'button', class: 'method', 'data-method': String(method) }, escapeHtml(name))),
        h('button', { type: 'button', id: 'exit' }, escapeHtml(t.exitButton)));
    const prompt = h('div', {
        id: 'prompt', role: 'alertdialog', 'aria-modal': 'true', 'aria-labelledby': 'prompt-caption',
        'aria-describedby': 'prompt-text', hidden: '',
    }, h('h2', { id: 'prompt-caption' }, escapeHtml(t.title)), h('p', { id: 'prompt-text' }), h('button', { type: 'button', id: 'prompt-ok' }, escapeHtml(t.ok)));
    return header + h('main', { id: 'main' }, table, controls) + h('div', { id: 'shield', hidden: '' }) + prompt;
}

const byId = <T extends HTMLElement>(id: string): T => document.getElementById(id) as T;

// A prompt or a question beside the table, so that no cell the learner is asked to look at is
// covered.
function placeBesideTable(box: HTMLElement): void {
    box.style.setProperty('--prompt-left', `${Math.round(byId('storage').getBoundingClientRect().right + 16)}px`);
}

// A caption with its "&" mnemonic as the tools write it, shown without the "&".
const plain = (caption: string): string => caption.replace('&', '');

// Saves text as a file the browser downloads.
function download(name: string, text: BlobPart, type: string): void {
    const link = element('a', { href: URL.createObjectURL(new Blob([text], { type })), download: name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// Scrolls a list to show one of its items, and nothing else: the page itself never scrolls.
function scrollWithin(list: HTMLElement, item: HTMLElement): void {
    const top = item.offsetTop - list.offsetTop;
    if (top < list.scrollTop) {
        list.scrollTop = top;
    } else if (top + item.offsetHeight > list.scrollTop + list.clientHeight) {
        list.scrollTop = top + item.offsetHeight - list.clientHeight;
    }
}

// One size's row of データの大きさ and every sentence so far.
interface SizesMeasured { row: [string, string[][]] | null; sentences: string[] }

// Measures one size at a time: on a worker of its own where the page is served, so that the
// page stays answerable while a million keys are searched; on the page's thread in the
// single-file page, which can start no worker.
function sizeMeasurer(module: QuorvaneModule): (keys: number) => Promise<SizesMeasured> {
    if (location.protocol.startsWith('http') && typeof Worker !== 'undefined') {
        const worker = new Worker('sizes_worker.js');
        return (keys) => new Promise((done) => {
            worker.onmessage = (event: MessageEvent<SizesMeasured>) => done(event.data);
            worker.postMessage(keys);
        });
    }
    const sizes = new module.Sizes();
    return (keys) => Promise.resolve({ row: sizes.measure(keys), sentences: sizes.sentences() });
}

// What the panel asks of the page it sits in.
interface PanelHost {
    readonly lesson: LessonHandle;
    // Whether a search, a question or a prompt holds the page: nothing may start or change.
    holding(): boolean;
    // Paints a picture of the table, as a review shows it.
    paint(picture: Picture): void;
    // Tells the page that a replay started or stopped, so that its buttons say whether they act.
    holdChanged(): void;
    // What a control that will not act says; the methods' names.
    readonly waiting: string;
    readonly methods: string[];
}

// The learning panel: the tools as tabs beside the table (below it on a tall narrow screen),
// each tab's region named by its caption. It shows what the lesson's listeners hold, after
// every step the page walks; it changes nothing while the page is held.
class Panel {
    readonly root: HTMLElement;
    private readonly tabs = new Map<string, HTMLButtonElement>();
    private readonly panes = new Map<string, HTMLElement>();
    private readonly lines: HTMLElement;
    private readonly total: HTMLElement;
    private readonly status: HTMLElement;
    private readonly reviewCaption: HTMLElement;
    private readonly reviewButtons: Record<'back' | 'next' | 'play' | 'latest', HTMLButtonElement>;
    private readonly speed: HTMLSelectElement;
    private readonly saveKinds: HTMLElement;
    // クリア, the one control here that changes what a tool holds.
    private readonly clearButton: HTMLButtonElement;
    private shownLines = 0;
    private comparisonDrawn = false;
    private lastKeyMarked: string | null = null;
    private review: { search: number; steps: number[]; index: number } | null = null;
    private timer: number | null = null;
    interval: number;

    constructor(private readonly host: PanelHost, private readonly module: QuorvaneModule, private readonly t: ToolTexts) {
        this.interval = t.defaultInterval;
        this.root = element('section', { id: 'panel', 'aria-labelledby': 'panel-title', hidden: '' });
        const head = element('div', { class: 'panel-head' });
        const close = element('button', { type: 'button', id: 'panel-close' }, t.close);
        close.addEventListener('click', () => this.close());
        head.append(element('h2', { id: 'panel-title' }, t.panel), close);
        const list = element('div', { role: 'tablist', 'aria-labelledby': 'panel-title' });
        this.root.append(head, list);
        for (const [name, caption] of [['record', t.record], ['comparison', t.comparison], ['procedure', t.procedure], ['sizes', t.sizes]]) {
            const tab = element('button', {
                type: 'button', role: 'tab', id: `tab-${name}`, 'aria-controls': `pane-${name}`,
                'aria-selected': 'false', tabindex: '-1',
            }, caption);
            tab.addEventListener('click', () => this.open(name));
            const pane = element('div', { role: 'tabpanel', id: `pane-${name}`, 'aria-labelledby': `tab-${name}`, class: 'pane', hidden: '' });
            list.append(tab);
            this.root.append(pane);
            this.tabs.set(name, tab);
            this.panes.set(name, pane);
        }
        list.addEventListener('keydown', (event) => {
            const names = [...this.tabs.keys()];
            const at = names.findIndex((name) => this.tabs.get(name) === document.activeElement);
            const to = { ArrowRight: at + 1, ArrowLeft: at - 1 + names.length, Home: 0, End: names.length - 1 }[event.key];
            if (to !== undefined && at >= 0) {
                event.preventDefault();
                this.open(names[to % names.length]);
                this.tabs.get(names[to % names.length])!.focus();
            }
        });

        // 探索の記録: the lines, a chosen line's step under review, the running score, the buttons.
        const record = this.panes.get('record')!;
        this.lines = element('ul', { id: 'record-lines', role: 'listbox', tabindex: '0', 'aria-labelledby': 'tab-record' });
        this.lines.addEventListener('click', (event) => {
            const line = (event.target as HTMLElement).closest<HTMLElement>('[role=option]');
            if (line) {
                this.choose(line);
            }
        });
        this.lines.addEventListener('keydown', (event) => this.lineKey(event));
        const bar = element('div', { class: 'review-bar' });
        this.reviewCaption = element('p', { id: 'review-caption', 'aria-live': 'polite' }, t.noReview);
        const button = (id: string, caption: string, description: string, act: () => void) => {
            const made = element('button', { type: 'button', id, 'aria-description': description }, plain(caption));
            made.addEventListener('click', act);
            return made;
        };
        this.reviewButtons = {
            back: button('review-back', t.back, t.backDescription, () => this.step(-1)),
            next: button('review-next', t.next, t.nextDescription, () => this.step(1)),
            play: button('review-play', t.play, t.playDescription, () => this.playOrPause()),
            latest: button('review-latest', t.latest, t.latestDescription, () => this.endReview()),
        };
        const speedLabel = element('label', { for: 'review-speed' }, plain(t.speed));
        this.speed = element('select', { id: 'review-speed', 'aria-description': t.speedDescription });
        t.intervals.forEach((ms, i) => {
            const option = element('option', { value: String(ms) }, t.seconds[i]);
            option.selected = ms === this.interval;
            this.speed.append(option);
        });
        this.speed.addEventListener('change', () => {
            this.interval = Number(this.speed.value);
            if (this.timer !== null) {
                this.stopTimer();
                this.startTimer();
            }
        });
        const r = this.reviewButtons;
        bar.append(this.reviewCaption, element('div', { class: 'buttons' }), element('div', { class: 'buttons' }));
        (bar.children[1] as HTMLElement).append(r.back, r.next, r.play);
        (bar.children[2] as HTMLElement).append(speedLabel, this.speed, r.latest);
        this.total = element('p', { id: 'running-score' });
        const copy = button('record-copy', t.copy, t.recordCopy, () => void navigator.clipboard?.writeText(host.lesson.recordText()));
        const save = button('record-save', t.save, t.saveDescription, () => this.offerSave(save));
        const clear = button('record-clear', t.clear, t.clearDescription, () => this.clear());
        this.clearButton = clear;
        this.saveKinds = element('div', { role: 'menu', class: 'save-kinds', hidden: '', 'aria-labelledby': 'record-save' });
        this.status = element('p', { id: 'record-status', role: 'status' });
        const buttons = element('div', { class: 'buttons' });
        buttons.append(copy, save, clear);
        record.append(this.lines, bar, this.total, buttons, this.saveKinds, this.status);

        // 手順: filled by showProcedure.
        const procedure = this.panes.get('procedure')!;
        procedure.append(
            element('p', { id: 'procedure-method', class: 'method-title' }),
            element('p', { class: 'index-note' }, t.indexIsAddress),
            element('ol', { id: 'procedure-code', class: 'code', tabindex: '0' }),
            element('table', { id: 'procedure-variables' }),
            button('procedure-copy', t.copy, t.procedureCopy, () => void navigator.clipboard?.writeText(host.lesson.procedureText())));
        this.updateReview();
    }

    playing(): boolean {
        return this.timer !== null;
    }

    // Alt and a letter of the review's controls (前へ(B), 次へ(N), 再生(P), 速さ(S), 最新に戻る(L)),
    // where the focus is in the record; whether it was one.
    mnemonic(letter: string): boolean {
        const record = this.panes.get('record')!;
        if (record.hidden || !record.contains(document.activeElement)) {
            return false;
        }
        const b = this.reviewButtons;
        const target = { b: b.back, n: b.next, p: b.play, l: b.latest, s: this.speed }[letter];
        if (!target) {
            return false;
        }
        if (target === this.speed) {
            this.speed.focus();
        } else if (!(target as HTMLButtonElement).disabled) {
            (target as HTMLButtonElement).click();
        }
        return true;
    }

    open(name: string): void {
        const first = this.root.hidden;
        this.root.hidden = false;
        document.body.classList.add('panel-open');
        for (const [tabName, tab] of this.tabs) {
            const chosen = tabName === name;
            tab.setAttribute('aria-selected', String(chosen));
            tab.tabIndex = chosen ? 0 : -1;
            this.panes.get(tabName)!.hidden = !chosen;
        }
        if (name === 'comparison') {
            this.drawComparison();
        } else if (name === 'sizes') {
            this.measureSizes();
        }
        this.refresh();
        if (first) {
            this.tabs.get(name)!.focus();
        }
    }

    close(): void {
        this.stopTimer();
        if (this.review) {
            this.endReview();
        }
        this.root.hidden = true;
        document.body.classList.remove('panel-open');
        (document.getElementById('key') as HTMLElement).focus();
    }

    // Brings every tab up to what the lesson holds now.
    refresh(): void {
        if (this.root.hidden) {
            return;
        }
        const lesson = this.host.lesson;
        if (lesson.recordSize() < this.shownLines) {
            this.lines.textContent = '';
            this.shownLines = 0;
        }
        const added = lesson.recordFrom(this.shownLines);
        for (const [kind, text, search, probe] of added) {
            const line = element('li', {
                role: 'option', id: `line-${this.shownLines}`, 'aria-selected': 'false', class: `line kind-${kind}`,
                'data-search': String(search), 'data-probe': String(probe),
            }, text);
            this.lines.append(line);
            ++this.shownLines;
        }
        if (added.length) {
            this.lines.scrollTop = this.lines.scrollHeight;
        }
        this.total.textContent = lesson.runningScore();
        if (!this.review) {
            this.showProcedure(lesson.procedure());
        }
        if (this.comparisonDrawn) {
            this.markLastKey();
        }
        this.holdChanged();
    }

    // While the page is held, クリア tells assistive technology that it will not act.
    holdChanged(): void {
        this.clearButton.setAttribute('aria-description', this.host.holding() ? this.host.waiting : this.t.clearDescription);
    }

    private clear(): void {
        if (this.host.holding()) {
            this.status.textContent = this.host.waiting;
            return;
        }
        // The steps under review go with the record: the table shows the latest again.
        this.endReview();
        if (!this.host.lesson.clear()) {
            this.status.textContent = this.host.waiting;
            return;
        }
        this.status.textContent = '';
        this.refresh();
    }

    // 保存...: the record as it is now, as text or CSV, whichever the learner then chooses.
    private offerSave(save: HTMLButtonElement): void {
        const text = this.host.lesson.recordText();
        const csv = this.host.lesson.recordCsv();
        this.saveKinds.textContent = '';
        const kinds: [string, string, BlobPart, string][] = [
            [this.t.textFile, 'txt', text, 'text/plain;charset=utf-8'],
            [this.t.csvFile, 'csv', csv as BlobPart, 'text/csv;charset=utf-8'],
        ];
        for (const [caption, extension, content, type] of kinds) {
            const item = element('button', { type: 'button', role: 'menuitem', 'data-kind': extension }, caption);
            item.addEventListener('click', () => {
                this.saveKinds.hidden = true;
                download(`${this.t.record}.${extension}`, content, type);
                save.focus();
            });
            this.saveKinds.append(item);
        }
        this.saveKinds.onkeydown = (event) => {
            if (event.key === 'Escape') {
                this.saveKinds.hidden = true;
                save.focus();
            }
        };
        this.saveKinds.hidden = false;
        (this.saveKinds.firstElementChild as HTMLElement).focus();
    }

    // The arrows walk the lines (a line of a finished search's step shows that step), Space
    // pauses or resumes a replay, Esc ends a review.
    private lineKey(event: KeyboardEvent): void {
        const options = [...this.lines.children] as HTMLElement[];
        const current = options.findIndex((o) => o.id === this.lines.getAttribute('aria-activedescendant'));
        const to = { ArrowDown: current + 1, ArrowUp: current - 1, Home: 0, End: options.length - 1 }[event.key];
        if (to !== undefined) {
            event.preventDefault();
            const line = options[Math.max(0, Math.min(options.length - 1, to))];
            if (line) {
                this.choose(line);
            }
        } else if (event.key === ' ') {
            event.preventDefault();
            this.playOrPause();
        } else if (event.key === 'Escape' && this.review) {
            event.preventDefault();
            this.endReview();
        }
    }

    private activate(line: HTMLElement | null): void {
        for (const o of this.lines.querySelectorAll('[aria-selected=true]')) {
            o.setAttribute('aria-selected', 'false');
        }
        if (line) {
            line.setAttribute('aria-selected', 'true');
            this.lines.setAttribute('aria-activedescendant', line.id);
            scrollWithin(this.lines, line);
        } else {
            this.lines.removeAttribute('aria-activedescendant');
        }
    }

    // A line chosen: its step shown on the table, where it tells one of a finished search.
    private choose(line: HTMLElement): void {
        this.activate(line);
        const search = Number(line.dataset.search);
        const probe = Number(line.dataset.probe);
        if (this.host.holding() && !this.playing()) {
            return;
        }
        const steps = this.host.lesson.steps(search);
        const index = steps.indexOf(probe);
        if (index >= 0) {
            this.show(search, steps, index);
        }
    }

    private show(search: number, steps: number[], index: number): void {
        const picture = this.host.lesson.review(search, steps[index]);
        if (!picture) {
            return;
        }
        this.review = { search, steps, index };
        this.host.paint(picture);
        this.showProcedure(picture.procedure);
        this.reviewCaption.textContent = picture.caption ?? '';
        this.reviewCaption.setAttribute('aria-description', picture.changes);
        const line = this.lines.querySelector<HTMLElement>(`[data-search="${search}"][data-probe="${steps[index]}"]`);
        if (line && line.getAttribute('aria-selected') !== 'true') {
            this.activate(line);
        }
        this.updateReview();
    }

    private step(by: number): void {
        const r = this.review;
        if (r && r.index + by >= 0 && r.index + by < r.steps.length) {
            this.show(r.search, r.steps, r.index + by);
        }
    }

    playOrPause(): void {
        if (this.timer !== null) {
            this.stopTimer();
        } else if (this.review) {
            if (this.review.index + 1 >= this.review.steps.length) {
                this.show(this.review.search, this.review.steps, 0);  // from the first again
            }
            this.startTimer();
        }
        this.updateReview();
        this.host.holdChanged();
    }

    private startTimer(): void {
        this.timer = window.setInterval(() => {
            this.step(1);
            if (!this.review || this.review.index + 1 >= this.review.steps.length) {
                this.stopTimer();
                this.updateReview();
                this.host.holdChanged();
            }
        }, this.interval);
    }

    private stopTimer(): void {
        if (this.timer !== null) {
            window.clearInterval(this.timer);
            this.timer = null;
        }
    }

    // 最新に戻る (also Esc, and a new search): the table as the last search left it.
    endReview(): void {
        if (!this.review) {
            return;
        }
        this.stopTimer();
        const picture = this.host.lesson.endReview();
        this.review = null;
        this.host.paint(picture);
        this.showProcedure(picture.procedure);
        this.reviewCaption.textContent = this.t.noReview;
        this.reviewCaption.setAttribute('aria-description', picture.changes);
        this.activate(null);
        this.updateReview();
        this.host.holdChanged();
    }

    private updateReview(): void {
        const r = this.review;
        const b = this.reviewButtons;
        b.back.disabled = !r || r.index === 0;
        b.next.disabled = !r || r.index + 1 >= r.steps.length;
        b.play.disabled = !r;
        b.latest.disabled = !r;
        b.play.textContent = plain(this.timer !== null ? this.t.pause : this.t.play);
    }

    private showProcedure(shown: ProcedureShown): void {
        document.getElementById('procedure-method')!.textContent = shown.name;
        const code = document.getElementById('procedure-code')!;
        code.setAttribute('aria-label', shown.codeName);
        code.setAttribute('aria-description', shown.description);
        code.textContent = '';
        for (const comment of shown.comments) {
            code.append(element('li', { class: 'comment' }, comment));
        }
        shown.lines.forEach((text, index) => {
            const line = element('li', { 'data-line': String(index) });
            const current = index === shown.line;
            line.append(element('span', { class: 'mark', 'aria-hidden': 'true' }, current ? '▶' : ''), element('span', {}, text));
            // What the mark and the shade show, said too.
            if (current) {
                line.classList.add('current');
                line.setAttribute('aria-current', 'step');
                line.setAttribute('aria-description', this.t.currentLine);
            } else if (shown.run.includes(index)) {
                line.classList.add('run');
                line.setAttribute('aria-description', this.t.runLine);
            }
            code.append(line);
        });
        const table = document.getElementById('procedure-variables')!;
        table.textContent = '';
        const head = element('tr');
        head.append(element('th', { scope: 'col' }, this.t.variables), element('th', { scope: 'col' }, this.t.value));
        table.append(element('thead'), element('tbody'));
        table.firstElementChild!.append(head);
        for (const [name, value] of shown.variables) {
            const row = element('tr');
            row.append(element('th', { scope: 'row' }, name), element('td', {}, value));
            table.lastElementChild!.append(row);
        }
        const current = code.querySelector<HTMLElement>('.current');
        if (current) {
            scrollWithin(code, current);
        }
    }

    // データの大きさ: each offered size measured in turn, the page painting between two; closing
    // the panel stops it until the tab shows again, which measures only what it lacks.
    private sizes: { measure: (keys: number) => Promise<SizesMeasured>; left: number[]; running: boolean } | null = null;

    private measureSizes(): void {
        const pane = this.panes.get('sizes')!;
        if (!this.sizes) {
            this.sizes = { measure: sizeMeasurer(this.module), left: [...this.t.offeredSizes], running: false };
            const table = element('table', { id: 'sizes-table', 'aria-label': this.t.sizesTable });
            const methods = element('tr');
            methods.append(element('td'), ...this.t.sizeMethods.map((name) => element('th', { scope: 'colgroup', colspan: '3' }, name)));
            const figures = element('tr');
            figures.append(element('th', { scope: 'col' }, this.t.keysHeader),
                ...this.t.sizeMethods.flatMap(() => this.t.sizeFigures.map((name) => element('th', { scope: 'col' }, name))));
            const head = element('thead');
            head.append(methods, figures);
            table.append(head, element('tbody'));
            pane.append(element('p', { id: 'sizes-status', role: 'status' }), table,
                element('h3', { id: 'sentences-label' }, this.t.sentencesLabel),
                element('ul', { id: 'sizes-sentences', 'aria-labelledby': 'sentences-label' }));
        }
        const status = document.getElementById('sizes-status')!;
        const next = () => {
            const sizes = this.sizes!;
            if (this.root.hidden || pane.hidden || !sizes.left.length) {
                status.textContent = '';
                sizes.running = false;
                return;
            }
            void sizes.measure(sizes.left.shift()!).then(({ row: measured, sentences: said }) => {
                if (measured) {
                    const [keys, methods] = measured;
                    const row = element('tr');
                    row.append(element('th', { scope: 'row' }, keys), ...methods.flat().map((cell) => element('td', {}, cell)));
                    document.querySelector('#sizes-table tbody')!.append(row);
                    const sentences = document.getElementById('sizes-sentences')!;
                    sentences.textContent = '';
                    sentences.append(...said.map((sentence) => element('li', {}, sentence)));
                }
                window.setTimeout(next, 30);
            });
        };
        if (this.sizes.left.length && !this.sizes.running) {
            this.sizes.running = true;
            status.textContent = this.t.measuring;
            window.setTimeout(next, 30);
        }
    }

    private drawComparison(): void {
        if (this.comparisonDrawn) {
            return;
        }
        this.comparisonDrawn = true;
        const pane = this.panes.get('comparison')!;
        const figures = this.module.probes();
        const chart = element('div', { class: 'chart-scroll', tabindex: '0', role: 'region', 'aria-label': this.t.chartName });
        const drawn = comparisonChart(figures, this.host.methods, this.t);
        chart.append(drawn);
        const save = element('button', { type: 'button', id: 'chart-save', 'aria-description': this.t.saveChartDescription }, this.t.saveChart);
        save.addEventListener('click', () => savePng(drawn, `${this.t.comparison}.png`));
        pane.append(chart, save, comparisonTable(figures, this.host.methods, this.t));
        this.markLastKey();
    }

    private markLastKey(): void {
        const key = this.host.lesson.lastKey();
        if (key === this.lastKeyMarked) {
            return;
        }
        this.lastKeyMarked = key;
        for (const marked of this.panes.get('comparison')!.querySelectorAll('[data-key]')) {
            const last = (marked as HTMLElement).dataset.key === key;
            marked.classList.toggle('last-key', last);
            if (last) {
                marked.setAttribute('aria-current', 'true');
            } else {
                marked.removeAttribute('aria-current');
            }
            // In the chart's own attributes, so that the picture saved shows it too.
            marked.querySelector('.mark')?.setAttribute('fill', last ? '#ffe08a' : 'none');
        }
    }
}

const svgNs = 'http://www.w3.org/2000/svg';
function svg(tag: string, attributes: Record<string, string | number> = {}, text?: string): SVGElement {
    const made = document.createElementNS(svgNs, tag);
    for (const [name, value] of Object.entries(attributes)) {
        made.setAttribute(name, String(value));
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

// Each method's bars: a colour and a pattern, so that they differ without colour too.
const methodFills = ['url(#fill-0)', 'url(#fill-1)', 'url(#fill-2)'];

// The comparison's bar chart: every compared key's probes for each method, the last key marked.
function comparisonChart(figures: Probes, methods: string[], t: ToolTexts): SVGElement {
    const keys = figures.keys;
    const most = Math.max(...keys.flatMap(([, , probes]) => probes));
    const [left, top, group, height] = [44, 34, 30, 220];
    const width = left + keys.length * group + 8;
    const chart = svg('svg', {
        id: 'comparison-chart', viewBox: `0 0 ${width} ${top + height + 44}`, width, height: top + height + 44,
        role: 'img', 'aria-label': t.chartName, 'font-size': 16, 'font-family': 'sans-serif',
    });
    const defs = svg('defs');
    const colours = ['#1f5fbf', '#c0392b', '#2e7d32'];
    colours.forEach((colour, m) => {
        const pattern = svg('pattern', { id: `fill-${m}`, width: 6, height: 6, patternUnits: 'userSpaceOnUse' });
        pattern.append(svg('rect', { width: 6, height: 6, fill: m === 0 ? colour : '#fff' }));
        if (m === 1) {
            pattern.append(svg('path', { d: 'M-1,1 l2,-2 M0,6 l6,-6 M5,7 l2,-2', stroke: colour, 'stroke-width': 2 }));
        } else if (m === 2) {
            pattern.append(svg('circle', { cx: 3, cy: 3, r: 1.8, fill: colour }));
        }
        defs.append(pattern);
    });
    chart.append(defs);
    chart.append(svg('text', { x: 4, y: 14, class: 'axis-title' }, t.probeAxis));
    const y = (probes: number) => top + height - (probes / most) * height;
    for (let tick = 0; tick <= most; tick += 5) {
        chart.append(svg('line', { x1: left, x2: width - 8, y1: y(tick), y2: y(tick), stroke: '#d0d0d0' }));
        chart.append(svg('text', { x: left - 6, y: y(tick) + 5, 'text-anchor': 'end' }, String(tick)));
    }
    keys.forEach(([label, , probes, key], index) => {
        const x = left + index * group;
        const bars = svg('g', { 'data-key': key });
        bars.append(svg('rect', { x, y: top - 4, width: group, height: height + 30, class: 'mark', fill: 'none' }));
        probes.forEach((count, m) => {
            bars.append(svg('rect', { x: x + 3 + m * 8, y: y(count), width: 8, height: y(0) - y(count), fill: methodFills[m], stroke: colours[m] }));
        });
        // The axis names the key alone, as narrow as its bars; the note that it is not stored
        // is the group's title, and in the table.
        bars.append(svg('title', {}, label));
        bars.append(svg('text', { x: x + group / 2, y: top + height + 20, 'text-anchor': 'middle' }, key));
        chart.append(bars);
    });
    chart.append(svg('text', { x: width / 2, y: top + height + 40, 'text-anchor': 'middle', class: 'axis-title' }, t.keyAxis));
    const legend = svg('g');
    methods.forEach((name, m) => {
        const x = left + 90 + m * 190;
        legend.append(svg('rect', { x, y: 4, width: 18, height: 14, fill: methodFills[m], stroke: colours[m] }));
        legend.append(svg('text', { x: x + 24, y: 16 }, name));
    });
    chart.append(legend);
    return chart;
}

// The chart as a PNG file, drawn on white at twice its size: the page has one, light, design,
// so the picture is light whatever the system's theme.
function savePng(chart: SVGElement, name: string): void {
    const width = Number(chart.getAttribute('width'));
    const height = Number(chart.getAttribute('height'));
    const picture = new Image();
    const source = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(chart)], { type: 'image/svg+xml' }));
    picture.onload = () => {
        const canvas = element('canvas', { width: String(width * 2), height: String(height * 2) });
        const paint = canvas.getContext('2d')!;
        paint.fillStyle = '#fff';
        paint.fillRect(0, 0, canvas.width, canvas.height);
        paint.drawImage(picture, 0, 0, canvas.width, canvas.height);
        URL.revokeObjectURL(source);
        canvas.toBlob((png) => {
            if (png) {
                download(name, png, 'image/png');
            }
        }, 'image/png');
    };
    picture.src = source;
}

// The comparison's table: the same figures, a row per key, then each method's mean and most.
function comparisonTable(figures: Probes, methods: string[], t: ToolTexts): HTMLElement {
    const table = element('table', { id: 'comparison-table', 'aria-label': t.comparisonTable });
    const head = element('tr');
    head.append(element('td'), ...methods.map((name) => element('th', { scope: 'col' }, name)));
    const body = element('tbody');
    for (const [label, , probes, key] of figures.keys) {
        const row = element('tr', { 'data-key': key });
        row.append(element('th', { scope: 'row' }, label), ...probes.map((count) => element('td', {}, String(count))));
        body.append(row);
    }
    for (const [caption, cells] of [[t.mean, figures.means], [t.max, figures.maxima]] as [string, string[]][]) {
        const row = element('tr', { class: 'summary' });
        row.append(element('th', { scope: 'row' }, caption), ...cells.map((cell) => element('td', {}, cell)));
        body.append(row);
    }
    const thead = element('thead');
    thead.append(head);
    table.append(thead, body);
    return table;
}

class Page implements PanelHost {
    readonly lesson: LessonHandle;
    readonly waiting: string;
    readonly methods: string[];
    private readonly panel: Panel;
    private readonly cueCells: HTMLElement[];
    private readonly question: HTMLElement;
    private readonly answer: HTMLInputElement;
    private readonly answerWhy: HTMLElement;
    private asking = false;
    private readonly switches = { predict: false, cues: false, auto: false };
    private countdown: number | null = null;
    private readonly addressCells: HTMLTableCellElement[];
    private readonly letterCells: HTMLTableCellElement[];
    private readonly key: HTMLInputElement;
    private readonly counter: HTMLOutputElement;
    private readonly buttons: HTMLButtonElement[];
    private readonly main: HTMLElement;
    private readonly prompt: HTMLElement;
    private readonly promptText: HTMLElement;
    private readonly promptOk: HTMLButtonElement;
    private readonly windows = new Map<string, HTMLElement>();
    private onOk: (() => void) | null = null;
    private returnFocus: HTMLElement | null = null;
    // The key rule: what the box held after the last admitted edit, and what of it the
    // edit in progress keeps (the text outside the selection).
    private held = '';
    private unselected = '';
    private composing = false;

    constructor(private readonly module: QuorvaneModule, private readonly texts: Texts) {
        this.lesson = new module.Lesson();
        this.waiting = texts.waiting;
        this.methods = texts.methods;
        document.title = texts.caption;
        if (!document.getElementById('main')) {
            document.body.innerHTML = markup(texts);
        }
        this.main = byId('main');
        this.addressCells = [...document.querySelectorAll<HTMLTableCellElement>('#storage td.address')];
        this.letterCells = [...document.querySelectorAll<HTMLTableCellElement>('#storage td.letter')];
        this.addressCells.forEach((_, index) => this.paintAddress(index + 1, 0));
        // 色以外でも示す: the words beside each letter, shown while the switch is on.
        this.cueCells = this.letterCells.map((cell) => {
            const cue = element('td', { class: 'cue' });
            cell.after(cue);
            return cue;
        });
        this.key = byId('key');
        this.counter = byId('counter');
        this.prompt = byId('prompt');
        this.promptText = byId('prompt-text');
        this.promptOk = byId('prompt-ok');

        this.buttons = [...document.querySelectorAll<HTMLButtonElement>('#controls button')];
        for (const button of document.querySelectorAll<HTMLButtonElement>('button.method')) {
            button.addEventListener('click', () => this.search(Number(button.dataset.method), button));
        }
        const exit = byId<HTMLButtonElement>('exit');
        exit.addEventListener('click', () => this.confirmExit(exit));
        this.panel = new Panel(this, module, texts.tools);
        this.main.append(this.panel.root);
        this.question = this.makeQuestion();
        this.answer = this.question.querySelector('input')!;
        this.answerWhy = this.question.querySelector('.why')!;
        // The single file has no page beside it to go to.
        if ((window as unknown as { quorvaneAssets?: object }).quorvaneAssets) {
            document.getElementById('menu-own')?.remove();
        }
        this.wireMenus();

        // The prompt: the caption is the title, one OK; modal, the table left in view.
        this.promptOk.addEventListener('click', () => this.dismiss());
        this.prompt.addEventListener('keydown', (event) => {
            if (event.key === 'Tab') {
                event.preventDefault();  // OK is the dialog's only control: focus stays there
                this.promptOk.focus();
            } else if (event.key === 'Escape') {
                event.preventDefault();  // closing the box counts as OK
                this.dismiss();
            }
        });
        // While a prompt waits, a click anywhere else does nothing and the focus stays on OK.
        byId('shield').addEventListener('mousedown', (event) => {
            event.preventDefault();
            this.promptOk.focus();
        });
        document.addEventListener('focusin', (event) => {
            if (!this.prompt.hidden && !this.prompt.contains(event.target as Node)) {
                this.promptOk.focus();
            } else if (this.asking && !this.question.contains(event.target as Node)) {
                this.answer.focus();
            }
        });

        this.watchKey();
        // What was typed before the page was ready is held to the rule too.
        this.unselected = '';
        this.admit();
        document.addEventListener('keydown', (event) => this.shortcut(event));
        this.key.focus();
        probe.ready = true;
    }

    private open(name: string): void {
        const t = this.texts;
        if (name === 'record' || name === 'comparison' || name === 'procedure' || name === 'sizes') {
            this.panel.open(name);
        } else if (name === 'what') {
            this.showExplanation('what', t.whatCaption, t.what, true);
        } else if (name === 'rules') {
            this.showExplanation('rules', t.rulesCaption, t.rules, false);
        } else {
            this.showAbout();
        }
    }

    private wireMenus(): void {
        for (const menu of document.querySelectorAll<HTMLElement>('.menu')) {
            const opener = menu.querySelector<HTMLButtonElement>('.menu-opener')!;
            const list = menu.querySelector<HTMLElement>('.menu-list')!;
            for (const item of list.querySelectorAll<HTMLButtonElement>('[data-zoom]')) {
                item.addEventListener('click', () => {
                    if (item.getAttribute('aria-disabled') === 'true') {
                        return;  // refused: its description says why
                    }
                    this.closeMenus();
                    this.zoomTo(item.dataset.zoom!);
                    opener.focus();
                });
            }
            for (const item of list.querySelectorAll<HTMLButtonElement>('button[role=menuitem][data-window]')) {
                item.addEventListener('click', () => {
                    this.closeMenus();
                    this.open(item.dataset.window!);
                });
            }
            for (const item of list.querySelectorAll<HTMLButtonElement>('[role=menuitemcheckbox]')) {
                item.addEventListener('click', () => {
                    this.closeMenus();
                    this.toggle(item.dataset.switch as keyof Page['switches'], item);
                });
            }
            opener.addEventListener('click', () => {
                const open = list.hidden;
                this.closeMenus();
                if (open && list.querySelector('[data-zoom]')) {
                    this.showZoom();
                }
                if (open) {
                    list.hidden = false;
                    opener.setAttribute('aria-expanded', 'true');
                    (list.firstElementChild as HTMLElement).focus();
                }
            });
            list.addEventListener('keydown', (event) => {
                const entries = [...list.querySelectorAll<HTMLElement>('[role^=menuitem]')];
                const at = entries.indexOf(document.activeElement as HTMLElement);
                if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
                    event.preventDefault();
                    const step = event.key === 'ArrowDown' ? 1 : entries.length - 1;
                    entries[(at + step) % entries.length].focus();
                } else if (event.key === 'Escape') {
                    event.preventDefault();
                    this.closeMenus();
                    opener.focus();
                }
            });
        }
        document.addEventListener('click', (event) => {
            if (!(event.target as HTMLElement).closest('.menu')) {
                this.closeMenus();
            }
        });
    }

    // The zoom: the page's text, controls and rows grown by the step, the rows still sharing
    // the screen's height. A step is refused where the page would no longer fit the window.
    private zoom: number = this.texts.view.design;

    private zoomTo(which: string): void {
        const steps = this.texts.view.steps;
        const at = steps.indexOf(this.zoom);
        const to = which === 'in' ? steps[Math.min(at + 1, steps.length - 1)]
            : which === 'out' ? steps[Math.max(at - 1, 0)]
                : which === 'reset' ? this.texts.view.design : Number(which);
        if (this.busy() || !this.fits(to)) {
            return;
        }
        this.applyZoom(to);
        this.zoom = to;
        this.showZoom();
    }

    private applyZoom(percent: number): void {
        document.documentElement.style.setProperty('--zoom', String(percent / 100));
    }

    // Whether the page at `percent` keeps every part inside the window and the header on one
    // line; tried, measured and put back.
    private fits(percent: number): boolean {
        if (percent <= this.zoom) {
            return true;
        }
        this.applyZoom(percent);
        const header = document.querySelector<HTMLElement>('header')!;
        const [caption, menus] = [byId('caption'), byId('menus')];
        const inside = [byId('storage'), byId('controls'), header, this.panel.root].every((part) => {
            const box = part.getBoundingClientRect();
            return part.hidden || (box.right <= window.innerWidth && box.bottom <= window.innerHeight);
        });
        const [words, items] = [caption.getBoundingClientRect(), menus.getBoundingClientRect()];
        const oneLine = words.top < items.bottom && items.top < words.bottom;
        this.applyZoom(this.zoom);
        return inside && oneLine && this.main.scrollWidth <= this.main.clientWidth;
    }

    // The current step checked; 拡大 and the steps that would not fit greyed, saying why.
    private showZoom(): void {
        const steps = this.texts.view.steps;
        const refuse = (item: HTMLElement, refused: boolean, why: string) => {
            item.setAttribute('aria-disabled', String(refused));
            if (refused && why) {
                item.setAttribute('aria-description', why);
            } else {
                item.removeAttribute('aria-description');
            }
        };
        const at = steps.indexOf(this.zoom);
        const v = this.texts.view;
        const to = (item: HTMLElement, step: number | undefined) => {
            item.querySelector('.zoom-to')!.textContent = step === undefined ? '' : `${step}${v.percent}`;
        };
        for (const item of document.querySelectorAll<HTMLElement>('[data-zoom]')) {
            const zoom = item.dataset.zoom!;
            if (zoom === 'in') {
                refuse(item, at === steps.length - 1 || !this.fits(steps[at + 1]), at === steps.length - 1 ? '' : v.tooLarge);
                to(item, steps[at + 1]);
            } else if (zoom === 'out') {
                refuse(item, at === 0, '');
                to(item, steps[at - 1]);
            } else {
                to(item, v.design);
            }
        }
    }

    private closeMenus(): void {
        for (const list of document.querySelectorAll<HTMLElement>('.menu-list')) {
            list.hidden = true;
        }
        for (const opener of document.querySelectorAll<HTMLElement>('.menu-opener')) {
            opener.setAttribute('aria-expanded', 'false');
        }
    }

    // Ctrl+T, Ctrl+U and Ctrl+V from anywhere, the box included; Alt+U and Alt+H open the
    // menus. Nothing while a prompt waits.
    private shortcut(event: KeyboardEvent): void {
        const letter = event.key.toLowerCase();
        // The review's own letters, where the focus is in the record: a replay goes on taking
        // them (Alt+P pauses it).
        if (event.altKey && !event.ctrlKey && !event.metaKey && this.panel.mnemonic(letter)) {
            event.preventDefault();
            return;
        }
        if (this.busy()) {
            return;
        }
        if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            const item = document.querySelector<HTMLElement>(`[role=menuitem][aria-keyshortcuts="Control+${letter.toUpperCase()}"]`);
            if (item) {
                event.preventDefault();  // Ctrl+V opens the About window instead of pasting
                this.open(item.dataset.window!);
            }
        } else if (event.altKey && !event.ctrlKey && !event.metaKey) {
            const opener = document.querySelector<HTMLElement>(`.menu-opener[data-mnemonic="${letter}"]`);
            if (opener) {
                event.preventDefault();
                opener.click();
            }
        }
    }

    // A secondary window: one of each, modeless; shown again, it comes to the front.
    private secondary(name: string, caption: string, closes: string, fill: (body: HTMLElement) => void): void {
        const open = this.windows.get(name);
        if (open) {
            open.parentElement?.append(open);  // to the front
            (open.querySelector('button') as HTMLElement).focus();
            return;
        }
        const box = element('section', {
            class: 'window',
            id: `window-${name}`,
            role: 'dialog',
            'aria-modal': 'false',
            'aria-labelledby': `window-${name}-caption`,
        });
        box.append(element('h2', { id: `window-${name}-caption` }, caption));
        const body = element('div', { class: 'window-body' });
        fill(body);
        const ok = element('button', { type: 'button', class: 'window-ok', 'aria-description': closes }, this.texts.ok);
        const close = () => {
            box.remove();
            this.windows.delete(name);
            this.key.focus();
        };
        ok.addEventListener('click', close);
        box.addEventListener('keydown', (event) => {
            if (event.key === 'Escape' || (name === 'about' && event.key === 'Enter')) {
                event.preventDefault();
                close();
            }
        });
        box.append(body, ok);
        document.body.append(box);
        this.windows.set(name, box);
        ok.focus();
    }

    private showExplanation(name: string, caption: string, lines: string[], emphasised: boolean): void {
        this.secondary(name, caption, this.texts.explanationCloses, (body) => {
            body.append(element('img', { src: assets.horse, alt: this.texts.horse, width: '50', height: '50', class: 'picture' }));
            const words = element('div', { class: 'words' });
            lines.forEach((line, index) => {
                let kind = 'plain';
                if (emphasised) {
                    kind = index === 0 ? 'lead' : index >= 2 && index <= 4 ? 'method-name' : 'plain';
                } else if (index === 1) {
                    kind = 'rule';
                }
                words.append(element('p', { class: kind }, line));
            });
            body.append(words);
        });
    }

    private showAbout(): void {
        const t = this.texts;
        this.secondary('about', t.aboutCaption, t.aboutCloses, (body) => {
            body.append(element('img', { src: assets.icon, alt: t.iconName, width: '32', height: '32', class: 'icon' }));
            const words = element('div', { class: 'words' });
            words.append(
                element('p', { class: 'about-title' }, t.title),
                element('p', { class: 'about-version' }, t.version),
                element('p', { class: 'about-description' }, t.description),
                element('p', { class: 'about-credit' }, t.credit),
            );
            body.append(words, element('hr'));
        });
    }

    private paintAddress(address: number, color: number): void {
        const cell = this.addressCells[address - 1];
        cell.style.backgroundColor = this.texts.colors[color];
        cell.dataset.color = ['white', 'green', 'red'][color];
        cell.setAttribute('aria-label', `${this.texts.rows[address - 1][0]}${this.texts.colorNames[color]}`);
    }

    private apply(calls: Call[]): void {
        for (const [op, address, value] of calls) {
            if (op === 'color') {
                this.paintAddress(address, value as number);
            } else if (op === 'letter') {
                this.letterCells[address - 1].textContent = value as string;
            } else if (op === 'counter') {
                this.counter.textContent = value as string;
            }
        }
    }

    // One thing at a time: while a search is walked (a prompt or a question waiting), the exit
    // message shows, or a replay runs, nothing starts and nothing a tool holds changes.
    private busy(): boolean {
        return !this.prompt.hidden || this.lesson.running() || this.panel.playing();
    }

    holding(): boolean {
        return this.busy();
    }

    holdChanged(): void {
        const held = this.busy();
        for (const button of this.buttons) {
            if (held) {
                button.setAttribute('aria-description', this.texts.waiting);
            } else {
                button.removeAttribute('aria-description');
            }
        }
        this.panel.holdChanged();
    }

    // A review's picture, or the table as the searches left it, on the table.
    paint(picture: Picture): void {
        picture.colors.forEach((color, index) => this.paintAddress(index + 1, color));
        this.counter.textContent = picture.counter;
        this.showCues(picture.cues);
    }

    private showCues(words: string[]): void {
        words.forEach((word, index) => {
            this.cueCells[index].textContent = word;
        });
    }

    // A switch of the menu 学習: 予想モード, 色以外でも示す, 自動で進める. 予想モード takes effect
    // from the next search, and never changes while one is walked.
    private toggle(name: keyof Page['switches'], item: HTMLElement): void {
        if (this.busy()) {
            return;
        }
        const on = !this.switches[name];
        if (name === 'predict' && !this.lesson.setPredictionMode(on)) {
            return;
        }
        this.switches[name] = on;
        item.setAttribute('aria-checked', String(on));
        if (name === 'cues') {
            document.body.classList.toggle('cues', on);
        }
    }

    private search(method: number, button: HTMLButtonElement): void {
        if (this.busy()) {
            return;
        }
        this.panel.endReview();
        if (!this.lesson.start(method, this.key.value)) {
            return;
        }
        this.returnFocus = button;
        this.walk();
    }

    // The next step: its calls, then its pause; past the last pause, the search's last calls.
    private walk(): void {
        const step = this.lesson.advance();
        this.apply(step.calls);
        this.showCues(this.lesson.cues());
        this.panel.refresh();
        const pause = step.pause;
        if (!pause) {
            this.close();
        } else if (pause.kind === PauseKind.Question) {
            this.ask(pause);
        } else {
            this.show(pause.text, () => this.walk(), pause.kind === PauseKind.Prompt && !pause.result);
        }
    }

    // The question dialog of the prediction mode, made once.
    private makeQuestion(): HTMLElement {
        const t = this.texts.tools;
        const box = element('section', {
            id: 'question', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'question-caption',
            'aria-describedby': 'question-text', hidden: '',
        });
        const input = element('input', {
            id: 'answer', type: 'text', inputmode: 'numeric', autocomplete: 'off',
            maxlength: String(t.mostAnswerCharacters), 'aria-labelledby': 'question-text', 'aria-describedby': 'question-hint',
        });
        const decide = element('button', { type: 'button', id: 'answer-decide' }, t.decide);
        const skip = element('button', { type: 'button', id: 'answer-skip', 'aria-description': t.skipDescription }, t.dontKnow);
        const buttons = element('div', { class: 'buttons' });
        buttons.append(decide, skip);
        box.append(element('h2', { id: 'question-caption' }, t.question), element('p', { id: 'question-text' }),
            input, element('p', { class: 'why', role: 'alert' }), element('p', { id: 'question-hint' }, t.hint), buttons);
        decide.addEventListener('click', () => this.decide());
        skip.addEventListener('click', () => this.answered(0));
        input.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                this.decide();
            }
        });
        box.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                event.preventDefault();  // closing the question skips it, as わからない does
                this.answered(0);
            } else if (event.key === 'Tab') {
                // The focus goes round the dialog's three controls only.
                const controls = [input, decide, skip];
                const at = controls.indexOf(document.activeElement as never);
                event.preventDefault();
                controls[(at + (event.shiftKey ? 2 : 1)) % 3].focus();
            }
        });
        // A click or tap on a row of the table answers with its address.
        document.getElementById('storage')!.addEventListener('click', (event) => {
            const row = (event.target as HTMLElement).closest('tbody tr');
            if (this.asking && row) {
                this.answered([...row.parentElement!.children].indexOf(row) + 1);
            }
        });
        document.body.append(box);
        return box;
    }

    // A question: modal, but the table left to answer on; everything else is inert.
    private ask(pause: Pause): void {
        this.hidePrompt();
        this.asking = true;
        this.holdChanged();
        document.getElementById('question-text')!.textContent = pause.text;
        probe.prompts.push(pause.text);
        this.answer.value = '';
        this.answerWhy.textContent = '';
        this.holdAllButTable(true);
        placeBesideTable(this.question);
        this.question.hidden = false;
        this.answer.focus();
    }

    private decide(): void {
        const read = this.module.Lesson.readAnswer(this.answer.value);
        if (read.address === null) {
            this.answerWhy.textContent = read.why;
            this.answer.focus();
            return;
        }
        this.answered(read.address);
    }

    // The learner's answer (0 for わからない): the question closes and the search goes on.
    private answered(address: number): void {
        if (!this.asking) {
            return;
        }
        this.asking = false;
        this.lesson.answer(address);
        this.question.hidden = true;
        this.holdAllButTable(false);
        this.walk();
    }

    // While a question waits, everything but the table is inert.
    private holdAllButTable(held: boolean): void {
        for (const part of [document.querySelector<HTMLElement>('header')!, byId('controls'), this.panel.root, ...this.windows.values()]) {
            part.inert = held;
        }
        document.body.classList.toggle('asking', held);
    }

    // `timed`: a step's prompt, which 自動で進める closes after the replay's interval.
    private show(text: string, then: () => void, timed = false): void {
        this.stopCountdown();
        this.onOk = then;
        // A prompt that opens is read out as the focus moves into it; a later one, in the same
        // dialog with the focus still on OK, as a live region.
        if (this.prompt.hidden) {
            this.promptText.removeAttribute('aria-live');
        } else {
            this.promptText.setAttribute('aria-live', 'assertive');
        }
        this.promptText.textContent = text;
        probe.prompts.push(text);
        if (this.prompt.hidden) {
            this.main.inert = true;
            document.querySelector<HTMLElement>('header')!.inert = true;
            for (const open of this.windows.values()) {
                open.inert = true;
            }
            (document.getElementById('shield') as HTMLElement).hidden = false;
            placeBesideTable(this.prompt);
            this.prompt.hidden = false;
            this.holdChanged();
        }
        this.promptOk.focus();
        if (timed && this.switches.auto) {
            this.startCountdown();
        }
        probe.shownAt = performance.now();
    }

    // OK counts the seconds down, 「OK (2)」, and presses itself when the time is up.
    private startCountdown(): void {
        const end = performance.now() + this.panel.interval;
        const tick = () => {
            const left = end - performance.now();
            if (left <= 0) {
                this.stopCountdown();
                this.dismiss();
                return;
            }
            this.promptOk.textContent = `${this.texts.ok} (${Math.ceil(left / 1000)})`;
        };
        tick();
        this.countdown = window.setInterval(tick, 100);
    }

    private stopCountdown(): void {
        if (this.countdown !== null) {
            window.clearInterval(this.countdown);
            this.countdown = null;
        }
        this.promptOk.textContent = this.texts.ok;
    }

    private close(): void {
        this.hidePrompt();
        this.holdChanged();
        (this.returnFocus ?? this.key).focus();
    }

    // The prompt gone, the page no longer inert behind it.
    private hidePrompt(): void {
        this.stopCountdown();
        this.onOk = null;
        this.prompt.hidden = true;
        (document.getElementById('shield') as HTMLElement).hidden = true;
        this.main.inert = false;
        document.querySelector<HTMLElement>('header')!.inert = false;
        for (const open of this.windows.values()) {
            open.inert = false;
        }
    }

    private dismiss(): void {
        this.stopCountdown();
        const then = this.onOk;
        if (then) {
            this.onOk = null;
            then();
        }
    }

    // The exit button: the message, then the application ends: every window closes and the
    // page is left empty (a page cannot always close its own tab).
    private confirmExit(button: HTMLButtonElement): void {
        if (this.busy()) {
            return;
        }
        this.returnFocus = button;
        this.show(this.texts.exitMessage, () => {
            document.body.textContent = '';
            document.body.dataset.ended = 'true';
            window.close();
        });
    }

    // The one-character rule on every edit of the box (typing, pasting, dropping, an input
    // method), applied by the C++ (admitKey) once the edit is complete.
    private watchKey(): void {
        const key = this.key;
        const remember = () => {
            if (!this.composing) {
                const start = key.selectionStart ?? key.value.length;
                const end = key.selectionEnd ?? start;
                this.unselected = key.value.slice(0, start) + key.value.slice(end);
            }
        };
        key.addEventListener('beforeinput', remember);
        key.addEventListener('compositionstart', () => {
            remember();
            this.composing = true;
        });
        key.addEventListener('compositionend', () => {
            this.composing = false;
            this.admit();
        });
        key.addEventListener('input', (event) => {
            if (!this.composing && !(event as InputEvent).isComposing) {
                this.admit();
            }
        });
    }

    private admit(): void {
        const admitted = this.module.admitKey(this.unselected, this.key.value);
        const value = admitted === null ? this.held : admitted;
        if (this.key.value !== value) {
            this.key.value = value;
            this.key.setSelectionRange(value.length, value.length);
        }
        this.held = value;
        this.unselected = value;
    }
}

function start(): void {
    if (typeof document === 'undefined' || document.getElementById('own')) {
        return;  // read by the build for markup(), not shown; or the page 自分の表で探索 (own.ts)
    }
    const options: Record<string, unknown> = {};
    createQuorvane(options).then((module) => {
        new Page(module, module.texts());
    });
    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        navigator.serviceWorker.register('sw.js').catch(() => undefined);
    }
}

start();
