// 自分の表で探索 as a page of its own (own.html): the learner's keys typed, pasted, opened from a
// file or taken from an example, made a table, sorted, saved, and searched by the same lesson
// as the main page's (Lesson.startOwn). The keys are read, judged and summed up by the C++
// (learning/own_keys.h, own_table_texts.h); this script only draws the rows and walks each
// search's steps, one modal prompt at a time. It runs beside page.js, whose helpers it uses.

interface OwnTexts {
    caption: string; keysLabel: string; keysDescription: string;
    make: string; makeDescription: string; open: string; openDescription: string;
    save: string; saveDescription: string; saveFileName: string; sort: string; sortDescription: string;
    examplesLabel: string; exampleDescription: string; keyLabel: string; countLabel: string; tableName: string;
    storedHeading: string;
    unsortedBinary: string; yes: string; no: string;
    examples: string[]; longestKey: number; mostFileBytes: number;
}

// What a replacement of the table did: the rows (the sentinel's last) and the words, or only
// the refusal (table null), the table kept.
interface OwnReplaced { table: string[] | null; summary?: string; keys?: string; message: string }

interface OwnLessonHandle extends LessonHandle {
    startOwn(method: number, key: string): boolean;
    ownFromText(text: string): OwnReplaced;
    ownFromFile(bytes: Uint8Array, name: string): OwnReplaced;
    ownExample(index: number): OwnReplaced | null;
    ownSort(): OwnReplaced;
    ownKeysText(): string;
    ownAscending(): boolean;
}

class OwnPage {
    private readonly lesson: OwnLessonHandle;
    private readonly own: OwnTexts;
    private readonly rows: HTMLTableSectionElement;
    private readonly scroller: HTMLElement;
    private addressCells: HTMLTableCellElement[] = [];
    private letterCells: HTMLTableCellElement[] = [];
    private readonly keys: HTMLTextAreaElement;
    private readonly key: HTMLInputElement;
    private readonly counter: HTMLOutputElement;
    private readonly summary: HTMLElement;
    private readonly message: HTMLElement;
    private readonly file: HTMLInputElement;
    private readonly prompt: HTMLElement;
    private readonly promptText: HTMLElement;
    private readonly promptOk: HTMLButtonElement;
    private readonly confirmBox: HTMLElement;
    private onOk: (() => void) | null = null;
    private returnFocus: HTMLElement | null = null;
    private reading = false;

    constructor(module: QuorvaneModule, private readonly texts: Texts) {
        this.lesson = new module.Lesson() as OwnLessonHandle;
        const own = this.own = texts.own;
        document.title = `${own.caption} - ${texts.title}`;
        const root = byId('own');
        root.textContent = '';

        const header = element('header', { class: 'bar' });
        header.append(element('h1', {}, own.caption), element('a', { href: './', id: 'own-back' }, texts.caption));

        // The search: the key, the methods, the counter and the table.
        const search = element('section', { id: 'own-search', 'aria-label': texts.title });
        this.key = element('input', {
            id: 'own-key', type: 'text', autocomplete: 'off', autocapitalize: 'off', spellcheck: 'false', lang: 'ja',
            maxlength: String(own.longestKey),
        });
        const methods = element('div', { class: 'own-methods' });
        texts.methods.forEach((name, method) => {
            const button = element('button', { type: 'button', class: 'method', 'data-method': String(method) }, name);
            button.addEventListener('click', () => this.search(method, button));
            methods.append(button);
        });
        this.counter = element('output', { id: 'own-counter' });
        const count = element('p', { id: 'own-count' });
        count.append(element('span', { id: 'own-count-label' }, own.countLabel), this.counter);
        this.counter.setAttribute('aria-labelledby', 'own-count-label');
        const table = element('table', { id: 'own-table', 'aria-label': own.tableName });
        const head = element('thead');
        const headRow = element('tr');
        headRow.append(element('th', { scope: 'col' }, texts.addressHeading), element('th', { scope: 'col' }, own.storedHeading));
        head.append(headRow);
        this.rows = element('tbody');
        table.append(head, this.rows);
        // Only the rows scroll: a thousand keys do not fit the page.
        this.scroller = element('div', { id: 'own-scroller', tabindex: '0', role: 'region', 'aria-label': own.tableName });
        this.scroller.append(table);
        search.append(element('label', { for: 'own-key' }, plain(own.keyLabel)), this.key, methods, count, this.scroller);

        // The keys and what to do with them.
        const data = element('section', { id: 'own-data', 'aria-label': plain(own.keysLabel) });
        this.keys = element('textarea', {
            id: 'own-keys', wrap: 'off', spellcheck: 'false', lang: 'ja', 'aria-description': own.keysDescription,
        });
        const button = (caption: string, description: string, act: () => void): HTMLButtonElement => {
            const made = element('button', { type: 'button', 'aria-description': description }, plain(caption));
            made.addEventListener('click', () => {
                if (!this.busy()) {
                    act();
                }
            });
            return made;
        };
        this.file = element('input', { type: 'file', accept: '.txt,.csv,text/plain,text/csv', hidden: '', id: 'own-file' });
        this.file.addEventListener('change', () => this.openFile());
        const fileButtons = element('div', { class: 'own-buttons' });
        fileButtons.append(
            button(own.make, own.makeDescription, () => this.replace(this.lesson.ownFromText(this.keys.value))),
            button(own.open, own.openDescription, () => this.file.click()),
            button(own.save, own.saveDescription, () => download(own.saveFileName, this.lesson.ownKeysText(), 'text/plain;charset=utf-8')),
            button(own.sort, own.sortDescription, () => this.replace(this.lesson.ownSort())),
            this.file);
        const examples = element('div', { class: 'own-buttons', role: 'group', 'aria-label': own.examplesLabel });
        examples.append(element('span', { 'aria-hidden': 'true' }, own.examplesLabel));
        own.examples.forEach((name, index) => examples.append(button(name, own.exampleDescription,
            () => this.replace(this.lesson.ownExample(index)!))));
        this.summary = element('p', { id: 'own-summary' });
        this.message = element('p', { id: 'own-message', role: 'status' });
        data.append(element('label', { for: 'own-keys' }, plain(own.keysLabel)), this.keys, fileButtons, examples,
            this.summary, this.message);

        const main = element('main', { id: 'own-main' });
        main.append(search, data);

        // The search's prompt, as the main page's: modal, OK alone, beside the table.
        this.prompt = element('div', {
            id: 'prompt', role: 'alertdialog', 'aria-modal': 'true', 'aria-labelledby': 'prompt-caption',
            'aria-describedby': 'prompt-text', hidden: '',
        });
        this.promptText = element('p', { id: 'prompt-text' });
        this.promptOk = element('button', { type: 'button', id: 'prompt-ok' }, texts.ok);
        this.prompt.append(element('h2', { id: 'prompt-caption' }, texts.title), this.promptText, this.promptOk);
        this.promptOk.addEventListener('click', () => this.dismiss());

        // The binary search on a table out of order asks first; いいえ is the default.
        this.confirmBox = element('div', {
            id: 'own-confirm', role: 'alertdialog', 'aria-modal': 'true', 'aria-labelledby': 'own-confirm-caption',
            'aria-describedby': 'own-confirm-text', hidden: '', class: 'own-dialog',
        });
        const yes = element('button', { type: 'button', id: 'own-yes' }, own.yes);
        const no = element('button', { type: 'button', id: 'own-no' }, own.no);
        const answers = element('div', { class: 'own-buttons' });
        answers.append(yes, no);
        this.confirmBox.append(element('h2', { id: 'own-confirm-caption' }, own.caption),
            element('p', { id: 'own-confirm-text' }, own.unsortedBinary), answers);

        root.append(header, main, element('div', { id: 'shield', hidden: '' }), this.prompt, this.confirmBox);

        for (const box of [this.prompt, this.confirmBox]) {
            box.addEventListener('keydown', (event) => {
                const controls = [...box.querySelectorAll<HTMLButtonElement>('button')];
                if (event.key === 'Tab') {
                    // The focus goes round the dialog's own buttons.
                    event.preventDefault();
                    const at = controls.indexOf(document.activeElement as HTMLButtonElement);
                    const step = event.shiftKey ? controls.length - 1 : 1;
                    controls[(at + step) % controls.length].focus();
                } else if (event.key === 'Escape') {
                    event.preventDefault();  // closing the box: OK, or いいえ
                    controls[controls.length - 1].click();
                }
            });
        }
        byId('shield').addEventListener('mousedown', (event) => {
            event.preventDefault();
            this.focusDialog();
        });
        document.addEventListener('focusin', (event) => {
            const open = this.openDialog();
            if (open && !open.contains(event.target as Node)) {
                this.focusDialog();
            }
        });

        this.replace(this.lesson.ownExample(0)!);
        this.message.textContent = '';
        this.key.focus();
        probe.ready = true;
    }

    // Whether a search, a prompt or a question holds the page: nothing may start or change.
    private busy(): boolean {
        return this.openDialog() !== null || this.lesson.running() || this.reading;
    }

    private openDialog(): HTMLElement | null {
        return !this.prompt.hidden ? this.prompt : !this.confirmBox.hidden ? this.confirmBox : null;
    }

    private focusDialog(): void {
        const open = this.openDialog();
        (open === this.confirmBox ? byId('own-no') : this.promptOk).focus();
    }

    // A new table: its rows made once, here; a search then changes only the cells it colours.
    private replace(replaced: OwnReplaced): void {
        this.message.textContent = replaced.message;
        if (replaced.table === null) {
            return;
        }
        const fragment = document.createDocumentFragment();
        this.addressCells = [];
        this.letterCells = [];
        replaced.table.forEach((letter, index) => {
            const row = element('tr');
            const address = element('td', { class: 'address' }, String(index + 1));
            const stored = element('td', { class: 'letter' }, letter);
            row.append(address, stored);
            fragment.append(row);
            this.addressCells.push(address);
            this.letterCells.push(stored);
            this.paint(index + 1, 0);
        });
        this.rows.replaceChildren(fragment);
        this.scroller.scrollTop = 0;
        this.summary.textContent = replaced.summary!;
        this.scroller.setAttribute('aria-description', replaced.summary!);
        this.keys.value = replaced.keys!;
        this.counter.textContent = '';
    }

    private openFile(): void {
        const chosen = this.file.files?.[0];
        this.file.value = '';
        if (!chosen || this.busy()) {
            return;
        }
        this.reading = true;
        // One byte more than is read whole, so that the C++ can tell a file that is too large.
        chosen.slice(0, this.own.mostFileBytes + 1).arrayBuffer().then((bytes) => {
            this.reading = false;
            this.replace(this.lesson.ownFromFile(new Uint8Array(bytes), chosen.name));
        }, () => {
            this.reading = false;
        });
    }

    private paint(address: number, color: number): void {
        const cell = this.addressCells[address - 1];
        if (!cell) {
            return;
        }
        cell.style.backgroundColor = this.texts.colors[color];
        cell.dataset.color = ['white', 'green', 'red'][color];
        cell.setAttribute('aria-label', `${address}${this.texts.colorNames[color]}`);
        if (color === 2) {
            this.bringIntoView(cell);
        }
    }

    // A thousand rows do not fit: the row looked at is scrolled into view, below the headings
    // that stay at the top.
    private bringIntoView(cell: HTMLElement): void {
        const row = cell.getBoundingClientRect();
        const box = this.scroller.getBoundingClientRect();
        const top = box.top + this.scroller.querySelector('thead')!.getBoundingClientRect().height;
        if (row.top < top) {
            this.scroller.scrollTop -= top - row.top;
        } else if (row.bottom > box.top + this.scroller.clientHeight) {
            this.scroller.scrollTop += row.bottom - (box.top + this.scroller.clientHeight);
        }
    }

    private search(method: number, button: HTMLButtonElement): void {
        if (this.busy()) {
            return;
        }
        this.returnFocus = button;
        if (method === 1 && !this.lesson.ownAscending()) {
            this.confirm(() => this.begin(method));
            return;
        }
        this.begin(method);
    }

    private begin(method: number): void {
        if (this.lesson.startOwn(method, this.key.value)) {
            this.walk();
        }
    }

    private confirm(then: () => void): void {
        this.hold(true);
        this.confirmBox.hidden = false;
        const answer = (go: boolean) => {
            this.confirmBox.hidden = true;
            this.hold(false);
            if (go) {
                then();
            } else {
                this.returnFocus?.focus();
            }
        };
        byId('own-yes').onclick = () => answer(true);
        byId('own-no').onclick = () => answer(false);
        byId('own-no').focus();
    }

    private walk(): void {
        const step = this.lesson.advance();
        for (const [op, address, value] of step.calls) {
            if (op === 'color') {
                this.paint(address, value as number);
            } else if (op === 'letter') {
                this.letterCells[address - 1].textContent = value as string;
            } else if (op === 'counter') {
                this.counter.textContent = value as string;
            }
        }
        if (!step.pause) {
            this.hidePrompt();
            (this.returnFocus ?? this.key).focus();
            return;
        }
        this.show(step.pause.text);
    }

    private show(text: string): void {
        this.onOk = () => this.walk();
        if (this.prompt.hidden) {
            this.promptText.removeAttribute('aria-live');
            this.hold(true);
            // Beside the table, never over a cell the learner is asked to look at.
            this.prompt.style.setProperty('--prompt-left', `${Math.round(this.scroller.getBoundingClientRect().right + 16)}px`);
            this.prompt.hidden = false;
        } else {
            this.promptText.setAttribute('aria-live', 'assertive');
        }
        this.promptText.textContent = text;
        probe.prompts.push(text);
        this.promptOk.focus();
        probe.shownAt = performance.now();
    }

    private dismiss(): void {
        const then = this.onOk;
        this.onOk = null;
        then?.();
    }

    private hidePrompt(): void {
        this.prompt.hidden = true;
        this.hold(false);
    }

    // A dialog open: the page behind it inert, a click beside it caught.
    private hold(held: boolean): void {
        byId('own-main').inert = held;
        document.querySelector<HTMLElement>('#own header')!.inert = held;
        byId('shield').hidden = !held;
    }
}

function startOwn(): void {
    if (typeof document === 'undefined' || !document.getElementById('own')) {
        return;
    }
    createQuorvane({}).then((module) => {
        new OwnPage(module, module.texts());
    });
    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        navigator.serviceWorker.register('sw.js').catch(() => undefined);
    }
}

startOwn();
