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

// A menu caption with its "&" mnemonic: the letter after it underlined, the "&" not shown.
function mnemonicCaption(caption: string): { node: HTMLElement; key: string } {
    const span = element('span');
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) {
        span.textContent = caption;
        return { node: span, key: '' };
    }
    span.append(caption.slice(0, at));
    span.append(element('u', {}, caption[at + 1]));
    span.append(caption.slice(at + 2));
    return { node: span, key: caption[at + 1].toLowerCase() };
}

class Page {
    private readonly lesson: LessonHandle;
    private readonly addressCells: HTMLTableCellElement[] = [];
    private readonly letterCells: HTMLTableCellElement[] = [];
    private readonly colors: number[] = [];
    private readonly key: HTMLInputElement;
    private readonly counter: HTMLOutputElement;
    private readonly buttons: HTMLButtonElement[] = [];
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
        const body = document.body;
        body.textContent = '';

        const header = element('header', { class: 'bar' });
        header.append(element('h1', { id: 'caption' }, texts.caption));
        header.append(this.menuBar());
        body.append(header);

        this.main = element('main', { id: 'main' });
        const table = element('table', { id: 'storage' });
        const head = element('thead');
        const headRow = element('tr');
        headRow.append(element('th', { scope: 'col', id: 'address-heading' }, texts.addressHeading));
        headRow.append(element('th', { scope: 'col', id: 'letter-heading' }, texts.letterHeading));
        head.append(headRow);
        const rows = element('tbody');
        texts.rows.forEach(([address, letter], index) => {
            const row = element('tr');
            const addressCell = element('td', { class: 'address', 'data-address': address });
            addressCell.textContent = address;
            const letterCell = element('td', { class: 'letter' });
            letterCell.textContent = letter;
            row.append(addressCell, letterCell);
            rows.append(row);
            this.addressCells.push(addressCell);
            this.letterCells.push(letterCell);
            this.colors.push(0);
            this.paintAddress(index + 1, 0);
        });
        table.append(head, rows);

        const controls = element('section', { id: 'controls', 'aria-label': texts.title });
        const keyLabel = element('label', { for: 'key', id: 'key-heading' }, texts.keyHeading);
        this.key = element('input', {
            id: 'key',
            type: 'text',
            autocomplete: 'off',
            autocapitalize: 'off',
            spellcheck: 'false',
            lang: 'ja',
        });
        const count = element('p', { id: 'count' });
        this.counter = element('output', { id: 'counter', 'aria-label': texts.counterDescription });
        count.append(this.counter, element('span', { id: 'unit' }, texts.counterUnit));
        controls.append(keyLabel, this.key, count);
        texts.methods.forEach((name, method) => {
            const button = element('button', { type: 'button', class: 'method', 'data-method': String(method) }, name);
            button.addEventListener('click', () => this.search(method, button));
            this.buttons.push(button);
            controls.append(button);
        });
        const exit = element('button', { type: 'button', id: 'exit' }, texts.exitButton);
        exit.addEventListener('click', () => this.confirmExit(exit));
        this.buttons.push(exit);
        controls.append(exit);
        this.main.append(table, controls);
        body.append(this.main);

        // The prompt: the caption is the title, one OK; modal, the table left in view.
        this.prompt = element('div', {
            id: 'prompt',
            role: 'alertdialog',
            'aria-modal': 'true',
            'aria-labelledby': 'prompt-caption',
            'aria-describedby': 'prompt-text',
            hidden: '',
        });
        this.promptText = element('p', { id: 'prompt-text' });
        this.promptOk = element('button', { type: 'button', id: 'prompt-ok' }, texts.ok);
        this.prompt.append(element('h2', { id: 'prompt-caption' }, texts.title), this.promptText, this.promptOk);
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
        const shield = element('div', { id: 'shield', hidden: '' });
        shield.addEventListener('mousedown', (event) => {
            event.preventDefault();
            this.promptOk.focus();
        });
        document.addEventListener('focusin', (event) => {
            if (!this.prompt.hidden && !this.prompt.contains(event.target as Node)) {
                this.promptOk.focus();
            }
        });
        body.append(shield, this.prompt);

        this.watchKey();
        document.addEventListener('keydown', (event) => this.shortcut(event));
        this.key.focus();
        probe.ready = true;
    }

    private menuBar(): HTMLElement {
        const t = this.texts;
        const nav = element('nav', { id: 'menus' });
        const menus: [string, [string, string, () => void][]][] = [
            [t.usageMenu, [
                ['what', t.whatCaption, () => this.showExplanation('what', t.whatCaption, t.what, true)],
                ['rules', t.rulesCaption, () => this.showExplanation('rules', t.rulesCaption, t.rules, false)],
            ]],
            [t.otherMenu, [['about', t.aboutMenuItem, () => this.showAbout()]]],
        ];
        const shortcutKeys: Record<string, string> = { what: 'T', rules: 'U', about: 'V' };
        for (const [caption, items] of menus) {
            const menu = element('div', { class: 'menu' });
            const { node, key } = mnemonicCaption(caption);
            const opener = element('button', {
                type: 'button',
                class: 'menu-opener',
                'aria-haspopup': 'menu',
                'aria-expanded': 'false',
                'aria-keyshortcuts': `Alt+${key.toUpperCase()}`,
                'data-mnemonic': key,
            });
            opener.append(node);
            const list = element('div', { role: 'menu', class: 'menu-list', hidden: '' });
            for (const [name, itemCaption, action] of items) {
                const item = element('button', {
                    type: 'button',
                    role: 'menuitem',
                    id: `menu-${name}`,
                    'aria-keyshortcuts': `Control+${shortcutKeys[name]}`,
                });
                item.append(element('span', {}, itemCaption), element('kbd', {}, `Ctrl+${shortcutKeys[name]}`));
                item.addEventListener('click', () => {
                    this.closeMenus();
                    action();
                });
                list.append(item);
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
            menu.append(opener, list);
            nav.append(menu);
        }
        document.addEventListener('click', (event) => {
            if (!(event.target as HTMLElement).closest('.menu')) {
                this.closeMenus();
            }
        });
        return nav;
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
        const t = this.texts;
        const letter = event.key.toLowerCase();
        if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            const actions: Record<string, () => void> = {
                t: () => this.showExplanation('what', t.whatCaption, t.what, true),
                u: () => this.showExplanation('rules', t.rulesCaption, t.rules, false),
                v: () => this.showAbout(),
            };
            if (actions[letter]) {
                event.preventDefault();  // Ctrl+V opens the About window instead of pasting
                actions[letter]();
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
        this.colors[address - 1] = color;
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
    const options: Record<string, unknown> = {};
    createQuorvane(options).then((module) => {
        new Page(module, module.texts());
    });
    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        navigator.serviceWorker.register('sw.js').catch(() => undefined);
    }
}

start();
