// The page: draws what the WebAssembly lesson (web/bridge.cpp) says. Every search, every prompt
// and every text on the page comes from the C++; this script only builds the elements, applies
// the display calls each step makes and shows each pause as a modal dialog until OK.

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
}

// One display call: ["color", address, colour index], ["letter", address, text],
// ["counter", 0, text].
type Call = [string, number, number | string];

interface Step {
    calls: Call[];
    pause: { kind: number; text: string } | null;
}

interface LessonHandle {
    start(method: number, key: string): boolean;
    running(): boolean;
    advance(): Step;
}

interface QuorvaneModule {
    texts(): Texts;
    admitKey(kept: string, proposed: string): string | null;
    Lesson: new () => LessonHandle;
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

// The menus: each item's window and its Ctrl shortcut.
const menuItems = (t: Texts): [string, [string, string, string][]][] => [
    [t.usageMenu, [['what', t.whatCaption, 'T'], ['rules', t.rulesCaption, 'U']]],
    [t.otherMenu, [['about', t.aboutMenuItem, 'V']]],
];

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
            h('button', { type: 'button', role: 'menuitem', id: `menu-${name}`, 'data-window': name, 'aria-keyshortcuts': `Control+${letter}` },
                h('span', {}, escapeHtml(itemCaption)), h('kbd', {}, `Ctrl+${letter}`))));
        return h('div', { class: 'menu' }, opener, list);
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

class Page {
    private readonly lesson: LessonHandle;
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
        document.title = texts.caption;
        if (!document.getElementById('main')) {
            document.body.innerHTML = markup(texts);
        }
        this.main = byId('main');
        this.addressCells = [...document.querySelectorAll<HTMLTableCellElement>('#storage td.address')];
        this.letterCells = [...document.querySelectorAll<HTMLTableCellElement>('#storage td.letter')];
        this.addressCells.forEach((_, index) => this.paintAddress(index + 1, 0));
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
        if (name === 'what') {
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
            for (const item of list.querySelectorAll<HTMLButtonElement>('[role=menuitem]')) {
                item.addEventListener('click', () => {
                    this.closeMenus();
                    this.open(item.dataset.window!);
                });
            }
            opener.addEventListener('click', () => {
                const open = list.hidden;
                this.closeMenus();
                if (open) {
                    list.hidden = false;
                    opener.setAttribute('aria-expanded', 'true');
                    (list.firstElementChild as HTMLElement).focus();
                }
            });
            list.addEventListener('keydown', (event) => {
                const entries = [...list.querySelectorAll<HTMLElement>('[role=menuitem]')];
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
        if (this.busy()) {
            return;
        }
        const letter = event.key.toLowerCase();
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

    private busy(): boolean {
        return !this.prompt.hidden || this.lesson.running();
    }

    private search(method: number, button: HTMLButtonElement): void {
        if (this.busy()) {
            return;
        }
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
        if (step.pause) {
            this.show(step.pause.text, () => this.walk());
        } else {
            this.close();
        }
    }

    private show(text: string, then: () => void): void {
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
            for (const button of this.buttons) {
                button.setAttribute('aria-description', this.texts.waiting);
            }
            (document.getElementById('shield') as HTMLElement).hidden = false;
            // Beside the table, so that no cell the learner is asked to look at is covered.
            const table = document.getElementById('storage') as HTMLElement;
            this.prompt.style.setProperty('--prompt-left', `${Math.round(table.getBoundingClientRect().right + 16)}px`);
            this.prompt.hidden = false;
        }
        this.promptOk.focus();
        probe.shownAt = performance.now();
    }

    private close(): void {
        this.onOk = null;
        this.prompt.hidden = true;
        (document.getElementById('shield') as HTMLElement).hidden = true;
        this.main.inert = false;
        document.querySelector<HTMLElement>('header')!.inert = false;
        for (const open of this.windows.values()) {
            open.inert = false;
        }
        for (const button of this.buttons) {
            button.removeAttribute('aria-description');
        }
        (this.returnFocus ?? this.key).focus();
    }

    private dismiss(): void {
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
    if (typeof document === 'undefined') {
        return;  // read by the build for markup(), not shown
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
